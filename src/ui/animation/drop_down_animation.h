#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class UiRect;

/// Slides a column of buttons out of a start point one after another, and back in. Steps are in
/// canvas units, delays in seconds.
class DropDownAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Item i comes to rest `yOffset` × (i + 1) above the start.
  void ShowAnimation(std::vector<Ref<UiRect>> animationObjects, Action onComplete);
  /// Brings the items of the last show back, the last first, switching each off as it arrives.
  void HideAnimation();

 private:
  void OnDestroy() override { tween::Kill(this); }

  Ref<UiRect> startPosition;
  AnimationInfo animationInfo;
  float yOffset = 0;
  float animationDelay = 0;

  /// None before the first show.
  std::optional<std::vector<Ref<UiRect>>> lastAnimatedObjects;
};

}  // namespace toyshelf
