/*
 * Fixes both end colours once at creation; after that Show tints towards one and Hide back to the
 * other.
 */
#include "ui/animation/color_animation.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {

REGISTER_COMPONENT(ColorAnimation);

void ColorAnimation::Describe(Fields& fields) {
  BaseAnimation::Describe(fields);
  fields("color", color)("isEndColor", isEndColor);
}

void ColorAnimation::OnCreate() {
  graphic = object->Get<Graphic>();
  if (!graphic) return;
  // With a white graphic and a red `color`, isEndColor makes the show run from white to red;
  // without it, from red to white.
  if (isEndColor) {
    endColor = color;
    startColor = graphic->color;
  } else {
    endColor = graphic->color;
    startColor = color;
    graphic->color = color;
  }
}

void ColorAnimation::Show(Action callback) {
  // When the show is switched off or there is no graphic, isShow keeps its value and the callback
  // is not called.
  if (!useShow || !graphic) return;
  isShow = true;
  SetInfo(tween::Tint(graphic, endColor, ShowUiAnimationInfo().duration), ShowUiAnimationInfo())
      .OnComplete(callback);
}

void ColorAnimation::Hide(bool isImmediately) {
  if (!useHide || !graphic) return;
  isShow = false;
  const Tween tint = SetInfo(tween::Tint(graphic, startColor, HideUiAnimationInfo().duration),
                             HideUiAnimationInfo());
  // Completing the tween puts the graphic at startColor without playing it out.
  if (isImmediately) tint.Complete();
}

}  // namespace toyshelf
