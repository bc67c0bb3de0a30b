/*
 * Reads a tween's timing from its described fields and applies it to tweens that callers have
 * already made with a duration.
 */
#include "shell/helpers/animation_info.h"

#include "engine/assets/fields.h"

namespace toyshelf {

void AnimationInfo::Describe(Fields& fields) {
  fields("isRandomDelay", isRandomDelay)("minMaxDelay", minMaxDelay)("delay", delay);
  fields("duration", duration)("curve", curve)("isNeedIgnoreTimeScale", isNeedIgnoreTimeScale);
}

// A random delay is drawn afresh on each call, so two tweens set up from one info can start at
// different moments.
Tween AnimationInfo::Setup(const Tween& tween, AnyRef id) const {
  return tween.SetDelay(isRandomDelay ? minMaxDelay.RandomValue() : delay)
      .SetEase(curve)
      .SetId(id)
      .SetUnscaled(isNeedIgnoreTimeScale);
}

}  // namespace toyshelf
