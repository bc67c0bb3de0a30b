#include "ui/animation/loop_rotation_ui_animation.h"

#include "engine/core/time.h"

namespace toyshelf {

REGISTER_COMPONENT(LoopRotationUIAnimation);

void LoopRotationUIAnimation::Describe(Fields& fields) {
  BaseLoopAnimation::Describe(fields);
  fields("speed", speed)("delay", delay);
}

void LoopRotationUIAnimation::StartAnimation() {
  isAnimationStopped = false;
  StopRoutine(routine);
  routine = StartRoutine(Spin());
}

void LoopRotationUIAnimation::StopAnimation() {
  isAnimationStopped = true;
  StopRoutine(routine);
}

Routine LoopRotationUIAnimation::Spin() {
  for (float waited = 0; delay > 0 && waited < 1;) {
    co_await NextFrame();
    waited += Time::Delta() / delay;
  }
  while (!isAnimationStopped) {
    co_await NextFrame();
    // Turned by a rotation, not by angles read back, so that the spin goes on past 360.
    object->SetLocalRotation(object->LocalRotation() * FromEuler({0, 0, speed}));
  }
}

}  // namespace toyshelf
