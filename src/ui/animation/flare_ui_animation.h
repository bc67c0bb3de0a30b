#pragma once

#include "shell/helpers/animation_info.h"
#include "shell/helpers/min_max_value.h"
#include "ui/animation/base_loop_animation.h"

namespace toyshelf {

class UiRect;

/// A glint that sweeps across its object again and again, from (X min, Y min) to (X max, Y max)
/// in anchored canvas units.
class FlareUiAnimation final : public BaseLoopAnimation {
 public:
  void Describe(Fields& fields) override;
  void StartAnimation() override;
  /// Leaves the glint at the end of its sweep.
  void StopAnimation() override;

 private:
  void OnStart() override;
  void OnDestroy() override { tween::Kill(this); }

  Ref<UiRect> flareRectTransform;
  float startDelay = 0;  ///< Seconds before the first sweep.
  AnimationInfo animationInfo;
  MinMaxValue minMaxPositionX;
  MinMaxValue minMaxPositionY;
};

}  // namespace toyshelf
