#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Button;
class UiRect;

/// A button that slides in from the screen's edge by `xOffset` canvas units and skips the moment
/// for a rewarded video. It is usable only while it stands still.
class SkipButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide(bool isImmediately);
  bool IsHided() const { return isHided; }

  /// The video was watched.
  static inline Event<> OnPress;

 private:
  void OnCreate() override;
  /// Slides to `x` and lets the button be pressed once there.
  Tween SlideTo(float x);

  Ref<Button> button;
  Ref<UiRect> rectTransform;
  AnimationInfo showAnimationInfo;
  float xOffset = 0;

  bool isHided = false;
  std::optional<float> beginXPosition;
};

}  // namespace toyshelf
