#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Graphic;

/// Answers a press on its graphics visibly, shrinking and darkening, then springing back on
/// release; and a click with `OnClick`, while it is enabled and interactable.
class Button : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// Its own flag, and that of every canvas group above it.
  bool IsInteractable() const;

  Event<> OnClick;

  /// Ends the press or the spring back at once, at the rest size and colour, so that an animation
  /// that shows or hides the button has its size to itself.
  void StopSpring();

  bool isInteractable = true;
  /// Tinted while pressed; without one, the graphic on its object.
  Ref<Graphic> targetGraphic;
  /// Multiplies the graphic's colour while pressed.
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  /// Of its rest scale, while pressed; 1 keeps its size.
  float pressedScale = 0.9f;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  Ref<Graphic> Target() const;
  void Release(bool isAnimated);

  bool isPressed = false;
  Vec3 restScale{1};
  Color restColor;
};

/// A button that is on or off, showing its `checkmark` while on.
class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  /// Raises `OnValueChanged` only for a change, and only when `isNotifying`.
  void SetIsOn(bool value, bool isNotifying = true);

  Event<bool> OnValueChanged;
  Ref<SceneObject> checkmark;

 protected:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  bool isOn = true;
};

}  // namespace toyshelf
