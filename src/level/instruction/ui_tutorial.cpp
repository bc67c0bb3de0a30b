/*
 * Passes show and hide on to a BaseAnimation, and ends the hint's life when it is hidden.
 */
#include "level/instruction/ui_tutorial.h"

#include "engine/tween/tween.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(UiTutorial);

void UiTutorial::Describe(Fields& fields) { fields("showHideAnimation", showHideAnimation); }

void UiTutorial::OnCreate() {
  if (!showHideAnimation) showHideAnimation = object->Get<BaseAnimation>();
}

void UiTutorial::OnDestroy() { tween::Kill(this); }

void UiTutorial::Show() {
  if (showHideAnimation) showHideAnimation->Show({});
}

void UiTutorial::Hide() {
  float hideTime = 0;
  if (showHideAnimation) {
    showHideAnimation->Hide(false);
    hideTime = showHideAnimation->HideTime();
  }
  // Without an animation the delay is 0; otherwise the object outlives this call by the
  // animation's hide time.
  Destroy(object, hideTime);
}

}  // namespace toyshelf
