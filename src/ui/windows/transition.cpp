/*
 * Plays a cover in two chained waits: the first lasts as long as the longest show animation, the
 * second as long as the hide that follows. The second exists only to release the input lock.
 */
#include "ui/windows/transition.h"

#include <algorithm>

#include "shell/input/touch_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(Transition);

void Transition::Describe(Fields& fields) {
  fields("animations", animations)("isNeedDisableTouches", isNeedDisableTouches);
}

void Transition::Play() {
  if (isNeedDisableTouches) TouchManager::DisableInput(this);
  float interval = 0;
  for (const Ref<BaseAnimation>& animation : animations) {
    if (!animation) continue;
    animation->Show(nullptr);
    // Show times of 0.3 and 0.5 start the hide after 0.5 seconds.
    interval = std::max(interval, animation->ShowTime());
  }
  Sequence(this).AppendInterval(interval).AppendCallback(
      {this, [this] {
         const float hideTime = BaseAnimationExtensions::Hide(animations, false);
         if (isNeedDisableTouches) {
           Sequence(this).AppendInterval(hideTime).AppendCallback(
               {this, [this] { TouchManager::EnableInput(this); }});
         }
       }});
}

void Transition::OnDestroy() {
  // Killing the sequence drops the callback that would have released the lock, so it is released
  // here.
  TouchManager::EnableInput(this);
  tween::Kill(this);
}

}  // namespace toyshelf
