#pragma once

#include "shell/helpers/animation_info.h"
#include "ui/animation/base_loop_animation.h"

namespace toyshelf {

/// A loop that plays a curve over and over: each cycle waits the settings' delay, then applies the
/// curve's value every frame until its time reaches 1.
class CurveLoopAnimation : public BaseLoopAnimation {
 public:
  void Describe(Fields& fields) override;
  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  /// At the start of every cycle: takes what the cycle keeps fixed.
  virtual void BeginCycle() {}
  virtual void Apply(float value) = 0;

  AnimationInfo animationInfo;

 private:
  void OnDestroy() override { StopAnimation(); }
  Routine Cycle();

  AnyRef routine;
};

}  // namespace toyshelf
