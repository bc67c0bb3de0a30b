#pragma once

#include "ui/animation/base_loop_animation.h"

namespace toyshelf {

/// Spins its object about its z axis by `speed` degrees every frame, after a first delay.
class LoopRotationUIAnimation final : public BaseLoopAnimation {
 public:
  void Describe(Fields& fields) override;
  void StartAnimation() override;
  void StopAnimation() override;

 private:
  void OnDestroy() override { StopAnimation(); }
  Routine Spin();

  float speed = 1;  ///< Degrees a frame, whatever the frame's length.
  float delay = 0;  ///< Seconds, once, before the first turn.
  AnyRef routine;
};

}  // namespace toyshelf
