/*
 * Starts every present animation of a list in the same call, without waiting for one before the
 * next. For a hide it also works out when the slowest is done, so that a caller can carry on from
 * there.
 */
#include "ui/animation/base_animation_extensions.h"

#include <algorithm>

#include "ui/animation/base_animation.h"

namespace toyshelf {

void BaseAnimationExtensions::Show(const std::vector<Ref<BaseAnimation>>& animations) {
  for (const Ref<BaseAnimation>& animation : animations) {
    if (animation) animation->Show(nullptr);
  }
}

void BaseAnimationExtensions::Play(const std::vector<Ref<BaseAnimation>>& animations) {
  for (const Ref<BaseAnimation>& animation : animations) {
    if (animation) animation->Play();
  }
}

float BaseAnimationExtensions::Hide(const std::vector<Ref<BaseAnimation>>& animations,
                                    bool isImmediately, Action callback) {
  float longest = 0;
  for (const Ref<BaseAnimation>& animation : animations) {
    if (!animation) continue;
    animation->Hide(isImmediately);
    // Hides run side by side, so times of 0.3 and 0.8 give 0.8, not their sum.
    longest = std::max(longest, animation->HideTime());
  }
  // HideTime reports the configured time even for an immediate hide, so the result is reset here.
  if (isImmediately) longest = 0;
  if (callback) Sequence().AppendInterval(longest).AppendCallback(callback);
  return longest;
}

}  // namespace toyshelf
