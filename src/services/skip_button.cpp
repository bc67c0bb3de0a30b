/*
 * Slides a rewarded-skip button between its resting x and that x plus `xOffset`. `OnCreate`
 * records the resting place and wires the tap; `Show` and `Hide` both go through `SlideTo`, which
 * keeps taps off until the slide ends.
 */
#include "services/skip_button.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(SkipButton);

void SkipButton::Describe(Fields& fields) {
  fields("button", button)("rectTransform", rectTransform)("showAnimationInfo", showAnimationInfo);
  fields("xOffset", xOffset);
}

void SkipButton::OnCreate() {
  beginXPosition = rectTransform->AnchoredPosition().x;
  button->OnClick.Subscribe(this, [] {
    VelnorController::ShowRewarded(VelnorApp::AD_REWARDED_SKIP, [](bool isWatched) {
      if (isWatched) OnPress();
    });
  });
}

void SkipButton::Show() {
  object->SetActive(true);
  isHided = false;
  // The previous slide carries this component as its id, so killing it keeps two tweens from
  // pulling x in different directions.
  tween::Kill(this);
  if (!beginXPosition) beginXPosition = rectTransform->AnchoredPosition().x;
  // With a start of -200 and an offset of 300, the button stops at 100.
  SlideTo(*beginXPosition + xOffset);
}

void SkipButton::Hide(bool isImmediately) {
  isHided = true;
  tween::Kill(this);
  const Tween slide = SlideTo(beginXPosition.value_or(rectTransform->AnchoredPosition().x));
  if (isImmediately) slide.Complete();
}

Tween SkipButton::SlideTo(float x) {
  button->SetEnabled(false);
  return tween::AnchorMoveX(rectTransform, x, showAnimationInfo.duration)
      .SetEase(showAnimationInfo.curve)
      .SetId(this)
      .OnComplete({this, [this] { button->SetEnabled(true); }});
}

}  // namespace toyshelf
