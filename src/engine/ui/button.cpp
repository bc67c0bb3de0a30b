/*
 * Shrinks and tints a button while it is pressed and springs it back on release, and adds a toggle
 * that flips its state and checkmark on a click. The tweens carry the component as their id, so
 * one Kill stops them and IsTweening tells whether the look is still in motion. restScale and
 * restColor hold the look to go back to and are recorded only when a press finds the button at
 * rest.
 */
#include "engine/ui/button.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {
namespace {

constexpr float kPressSeconds = 0.07f;
constexpr float kSpringSeconds = 0.45f;
constexpr float kUntintSeconds = 0.15f;

}  // namespace

void Button::Describe(Fields& fields) {
  fields("isInteractable", isInteractable)("targetGraphic", targetGraphic)(
      "pressedTint", pressedTint)("pressedScale", pressedScale);
}

bool Button::IsInteractable() const {
  return isInteractable && IsRunning() && UiSurroundings::Of(*object).isInteractable;
}

Ref<Graphic> Button::Target() const {
  return targetGraphic ? targetGraphic : object->Get<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  // A press that comes while the last still springs back keeps the size it rests at.
  if (!isPressed && !tween::IsTweening(this)) restScale = object->LocalScale();
  if (const Ref<Graphic> graphic = Target(); graphic && !isPressed) {
    if (!tween::IsTweening(this)) restColor = graphic->color;
  }
  // Both rest values must be read before this line and the Kill, since their tests depend on
  // isPressed and IsTweening.
  isPressed = true;
  tween::Kill(this);
  // The UI moves on the wall clock, so that it answers while the game is paused.
  tween::Scale(object, restScale * pressedScale, kPressSeconds)
      .SetEase(Ease::OutQuad)
      .SetUnscaled()
      .SetId(this);
  if (const Ref<Graphic> graphic = Target()) {
    tween::Tint(graphic, restColor * pressedTint, kPressSeconds).SetUnscaled().SetId(this);
  }
}

// Doesn't ask IsInteractable, so a button switched off while held still returns to rest.
void Button::OnPointerUp(const PointerEvent&) { Release(true); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) OnClick();
}

void Button::OnDisable() { Release(false); }

void Button::StopSpring() {
  // The rest values come from a press, so with nothing pressed or in motion the present look is
  // left alone.
  if (!isPressed && !tween::IsTweening(this)) return;
  isPressed = false;
  tween::Kill(this);
  object->SetLocalScale(restScale);
  if (const Ref<Graphic> graphic = Target()) graphic->color = restColor;
}

void Button::Release(bool isAnimated) {
  // Whichever of pointer up and disable comes first ends the press; the other then does nothing.
  if (!isPressed) return;
  isPressed = false;
  tween::Kill(this);
  const Ref<Graphic> graphic = Target();
  if (!isAnimated) {
    if (object) object->SetLocalScale(restScale);
    if (graphic) graphic->color = restColor;
    return;
  }
  tween::Scale(object, restScale, kSpringSeconds)
      .SetEase(Ease::OutElastic)
      .SetUnscaled()
      .SetId(this);
  if (graphic) tween::Tint(graphic, restColor, kUntintSeconds).SetUnscaled().SetId(this);
}

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("isOn", isOn)("checkmark", checkmark);
}

void Toggle::OnCreate() {
  if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::SetIsOn(bool value, bool isNotifying) {
  // Done even when the value is unchanged, so that the checkmark agrees with isOn.
  if (checkmark) checkmark->SetActive(value);
  if (value == isOn) return;
  isOn = value;
  if (isNotifying) OnValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // Flipped before the base call, so OnClick sees the new state. The base asks IsInteractable
  // again, so a value callback that switches the toggle off also keeps OnClick from running.
  SetIsOn(!isOn);
  Button::OnPointerClick(event);
}

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

}  // namespace toyshelf
