#pragma once

#include "engine/tween/tween.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

/// The authored timing of a tween, in seconds.
struct AnimationInfo {
  bool isRandomDelay = false;
  MinMaxValue minMaxDelay;
  float delay = 0;
  float duration = 0.2f;
  Curve curve;
  bool isNeedIgnoreTimeScale = false;

  void Describe(Fields& fields);

  /// Gives `tween` this delay, ease and clock, and `id`. Its duration is the caller's to pass.
  Tween Setup(const Tween& tween, AnyRef id) const;
};

}  // namespace toyshelf
