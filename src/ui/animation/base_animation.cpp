/*
 * Holds what show and hide animations share: their settings, the chained play, and the handling of
 * loops on the same object.
 */
#include "ui/animation/base_animation.h"

#include "ui/animation/base_loop_animation.h"

namespace toyshelf {

void BaseAnimation::Describe(Fields& fields) {
  fields("useShow", useShow)("showUiAnimationInfo", showUiAnimationInfo);
  fields("useHide", useHide)("useAsShow", useAsShow)("hideUiAnimationInfo", hideUiAnimationInfo);
}

void BaseAnimation::Stop() { tween::Kill(this); }

void BaseAnimation::Play() {
  // The hide hangs on the show's callback, so a Show that does not call back is not followed by a
  // hide.
  Show({this, [this] { Hide(false); }});
}

const AnimationInfo& BaseAnimation::HideUiAnimationInfo() const {
  // With useAsShow the hide reads the show's own settings, so AddDelay(0.5) then lengthens both.
  return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo;
}

void BaseAnimation::StopLoopAnimations() {
  for (const auto& loop : object->GetAll<BaseLoopAnimation>()) loop->StopAnimation();
}

Action BaseAnimation::ThenStartLoops(Action callback) {
  return {this, [this, callback] {
            for (const auto& loop : object->GetAll<BaseLoopAnimation>()) loop->StartAfterShow();
            callback();
          }};
}

}  // namespace toyshelf
