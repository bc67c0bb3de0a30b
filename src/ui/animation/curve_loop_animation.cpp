/*
 * Drives the loop with a single routine that counts frame time as a share of the delay, then of
 * the duration, and hands the curve's value to the subclass.
 */
#include "ui/animation/curve_loop_animation.h"

#include "engine/core/time.h"

namespace toyshelf {

void CurveLoopAnimation::Describe(Fields& fields) {
  BaseLoopAnimation::Describe(fields);
  fields("animationInfo", animationInfo);
}

void CurveLoopAnimation::StartAnimation() {
  isAnimationStopped = false;
  // Ends the earlier routine first; otherwise two cycles would apply their values in turn.
  StopRoutine(routine);
  routine = StartRoutine(Cycle());
}

void CurveLoopAnimation::StopAnimation() {
  isAnimationStopped = true;
  StopRoutine(routine);
  tween::Kill(this);
}

Routine CurveLoopAnimation::Cycle() {
  while (!isAnimationStopped) {
    BeginCycle();
    const float delay = animationInfo.delay;
    // With a delay of 0.5 and frames of 0.1 seconds each frame adds 0.2, so the wait takes about
    // five frames; a delay of 0 skips it.
    for (float waited = 0; delay > 0 && !isAnimationStopped && waited < 1;) {
      co_await NextFrame();
      waited += Time::Delta() / delay;
    }
    for (float time = 0; !isAnimationStopped && time < 1;) {
      co_await NextFrame();
      // A duration of 0 finishes the cycle in one step, which still takes a frame, so the outer
      // loop cannot spin without yielding.
      time += animationInfo.duration > 0 ? Time::Delta() / animationInfo.duration : 1;
      // The last step may pass 1, as 0.95 + 0.1 does, and the curve is evaluated there too.
      Apply(animationInfo.curve.Evaluate(time));
    }
  }
}

}  // namespace toyshelf
