#include "engine/scene/routine.h"

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace toyshelf {
namespace {

// Frame times that add up to a wait should end it, whatever their rounding.
constexpr float kSlack = 1e-4f;

Wait CountDown(float seconds, float (*frameTime)()) {
  return {[seconds, frameTime]() mutable { return (seconds -= frameTime()) <= kSlack; }};
}

}  // namespace

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return CountDown(seconds, Time::Delta); }
Wait UnscaledSeconds(float seconds) { return CountDown(seconds, Time::UnscaledDelta); }

void Routine::promise_type::unhandled_exception() { Faults::Report(); }

Routine::~Routine() {
  if (handle) handle.destroy();
}

bool Routine::Resume() {
  const Wait& wait = handle.promise().wait;
  if (!wait.isOver || wait.isOver()) handle.resume();
  return !handle.done();
}

}  // namespace toyshelf
