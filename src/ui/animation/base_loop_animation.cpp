/*
 * Decides when a loop starts: by itself on start, or again after a show.
 */
#include "ui/animation/base_loop_animation.h"

namespace toyshelf {

void BaseLoopAnimation::Describe(Fields& fields) {
  fields("beginOnStart", beginOnStart)("canStartByOtherAnimation", canStartByOtherAnimation);
}

void BaseLoopAnimation::StartAfterShow() {
  // The stopped flag begins false, so a show restarts only a loop that StopAnimation has halted
  // before.
  if (canStartByOtherAnimation && IsEnabled() && isAnimationStopped) StartAnimation();
}

void BaseLoopAnimation::OnStart() {
  if (beginOnStart) StartAnimation();
}

}  // namespace toyshelf
