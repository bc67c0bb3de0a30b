#pragma once

#include "ui/animation/base_animation.h"

namespace toyshelf {

/// Grows its object in and shrinks it out.
class ScaleAnimation final : public BaseAnimation {
 public:
  void Describe(Fields& fields) override;
  void Show(Action callback) override;
  void Hide(bool isImmediately) override;

 private:
  void OnCreate() override;
  Tween ScaleTo(float scale, const AnimationInfo& info);
  void StopButtonSpring();

  bool setInBegin = false;  ///< Every show starts from `beginScale`, and so does the object.
  float beginScale = 0;
  float endScale = 1;
};

}  // namespace toyshelf
