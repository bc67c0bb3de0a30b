#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace toyshelf {

class BaseAnimation;

/// Runs a list of show and hide animations together. Absent items are passed over.
struct BaseAnimationExtensions {
  static void Show(const std::vector<Ref<BaseAnimation>>& animations);
  static void Play(const std::vector<Ref<BaseAnimation>>& animations);
  /// Hides them all and gives the longest hide time, 0 when immediate; `callback` follows after
  /// that many seconds.
  static float Hide(const std::vector<Ref<BaseAnimation>>& animations, bool isImmediately,
                    Action callback = {});

  template <class T>
  static std::vector<Ref<BaseAnimation>> AsBase(const std::vector<Ref<T>>& animations) {
    return {animations.begin(), animations.end()};
  }
};

}  // namespace toyshelf
