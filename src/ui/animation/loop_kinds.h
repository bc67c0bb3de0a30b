#pragma once

#include "ui/animation/curve_loop_animation.h"

namespace toyshelf {

class Graphic;
class Image;
class UiRect;

/// Pulses its object's graphic: alpha = curve × `beginFade`.
class LoopFadeAnimation final : public CurveLoopAnimation {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeginCycle() override;
  void Apply(float value) override;

  float beginFade = 1;
  Ref<Graphic> graphic;
  Color cycleColor;
};

/// Breathes its object: uniform scale = curve × `beginScale`.
class LoopScaleButtonAnimation final : public CurveLoopAnimation {
 public:
  void Describe(Fields& fields) override;

 private:
  void Apply(float value) override;

  float beginScale = 1;
};

/// Sways its rect by `offset` canvas units times the curve, from where each cycle finds it.
class LoopLocalMoveUiAnimation final : public CurveLoopAnimation {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeginCycle() override;
  void Apply(float value) override;

  Vec2 offset;
  Ref<UiRect> rectTransform;
  Vec2 beginPosition;
};

/// Flashes a white image over its object: the image's alpha follows the curve.
class WhiteningUiAnimation final : public CurveLoopAnimation {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeginCycle() override;
  void Apply(float value) override;

  Ref<Image> whiteningImage;
  float beginAlpha = 0;
  Color newColor;
};

}  // namespace toyshelf
