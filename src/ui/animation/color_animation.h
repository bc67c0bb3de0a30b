#pragma once

#include "ui/animation/base_animation.h"

namespace toyshelf {

class Graphic;

/// Tints its object's graphic from one colour to another and back. With `isEndColor`, `color` is
/// where the show ends; otherwise where it starts, and the graphic takes it at once.
class ColorAnimation final : public BaseAnimation {
 public:
  void Describe(Fields& fields) override;
  void Show(Action callback) override;
  void Hide(bool isImmediately) override;

 private:
  void OnCreate() override;

  Color color = kWhite;
  bool isEndColor = false;

  Ref<Graphic> graphic;
  Color startColor;
  Color endColor;
};

}  // namespace toyshelf
