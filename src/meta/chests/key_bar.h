#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class EffectHandler;
class UiRect;

/// One slot of the key bar.
struct UiKeyStructure {
  Ref<UiRect> rectTransform;
  /// Plays when a key lands in the slot; optional.
  Ref<EffectHandler> effectHandler;
  Ref<BaseAnimation> showHideAnimation;

  void Describe(Fields& fields);
};

/// The two key slots at the top right of the screen. The bar waits off screen, slides in when a
/// key is tapped so that the key can fly into its slot, and slides out again; a slot lights up as
/// its key arrives and empties as a chest takes it. It is placed on a screen's template.
class KeyBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  /// With `isImmediately` it is out at once.
  void Hide(bool isImmediately);

  /// Where the two slots are on screen, in pixels, once the bar is slid in; empty without a bar.
  static std::vector<Vec3> KeyPosition();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Key_OnCollected();
  void ChestController_OnKeysCountChanged(int keysCount);
  void ChestController_OnChestOpen(int chestIndex);
  void HideSlot(int index);

  Ref<UiRect> rectTransform;
  /// Canvas units that the bar slides in by, to the left.
  float xOffset = 0;
  /// Seconds it stays after a key arrives.
  float showDurationAfterCollect = 1;
  AnimationInfo showHideAnimationInfo;
  std::vector<UiKeyStructure> uiKeysStructures;

  float beginXPosition = 0;
  bool isStarted = false;

  static inline AppLocal<Ref<KeyBar>> current;
};

}  // namespace toyshelf
