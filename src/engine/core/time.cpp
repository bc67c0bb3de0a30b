/*
 * Holds the app's clock. The times and the frame count change only in Advance, while SetScale and
 * SetPaused store values that its next call reads.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  // Doubles, so that adding up small frame lengths stays accurate over a long run.
  double elapsed = 0;
  double unscaledElapsed = 0;
  int frame = 0;
  float scale = 1;
  bool isPaused = false;
  std::function<DateTime()> calendar;
};

AppLocal<Clock> clock;

}  // namespace

float Time::Delta() { return clock->delta; }
float Time::UnscaledDelta() { return clock->unscaledDelta; }
double Time::Elapsed() { return clock->elapsed; }
double Time::UnscaledElapsed() { return clock->unscaledElapsed; }
int Time::Frame() { return clock->frame; }
float Time::Scale() { return clock->scale; }
// A negative scale counts as zero, so it cannot turn scaled time back.
void Time::SetScale(float scale) { clock->scale = std::max(scale, 0.0f); }
void Time::SetPaused(bool isPaused) { clock->isPaused = isPaused; }

DateTime Time::Date() {
  return clock->calendar ? clock->calendar()
                         : std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void Time::SetCalendar(std::function<DateTime()> calendar) {
  clock->calendar = std::move(calendar);
}

void Time::Advance(float seconds) {
  clock->unscaledDelta = seconds;
  // Pausing leaves the scale as it is and the unscaled clock running: at scale 2, a step of 0.1
  // adds 0.2 here, or 0 while paused.
  clock->delta = clock->isPaused ? 0 : seconds * clock->scale;
  clock->unscaledElapsed += seconds;
  clock->elapsed += clock->delta;
  ++clock->frame;
}

}  // namespace toyshelf
