#pragma once

#include "engine/core/app_local.h"
#include "ui/debug/base_debug_window.h"

namespace toyshelf {

class Dropdown;

/// The developer window of this game: on top of the common controls, it sets the assembly
/// mechanic and the sorting switch, collects the current part by itself, fills the chest keys,
/// adds a rank and completes every big level. It shows and hides at once, without animations.
class DebugWindow final : public BaseDebugWindow {
 public:
  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;
  void Open() { Show(nullptr); }

  static bool IsAnimationEnabled() { return *isAnimationEnabled; }
  static bool IsStickerEnabled() { return *isStickerEnabled; }

  /// Every mechanic and older level kind then builds its part by itself, with this many seconds
  /// between pieces.
  static inline Event<float> OnAutoCollect;
  /// The chest room fills its keys.
  static inline Event<> OnFillKeys;
  static inline Event<> OnCompleteCurrentBigLevel;

 protected:
  void OnCreated() override;

 private:
  void Collect();
  void ChooseMechanic(int index);
  void CollectAllEpicLevels();

  Ref<InputField> collectSpeedInputField;
  Ref<InputField> delayBetweenCollectInputField;
  Ref<Button> collectButton;
  Ref<Toggle> isSortingEnabled;
  Ref<Dropdown> chooseMechanic;
  Ref<Button> fillKeysButton;
  Ref<Button> addRankButton;
  Ref<Button> skipBigLevelButton;
  Ref<Button> collectAllEpicLevels;
  Ref<Toggle> isAnimationEnabledToggle;
  Ref<Toggle> isStickerEnabledToggle;
  /// The figures are off in the game as shipped; on, the game scene loads again with them.
  Ref<Toggle> isMinifiguresEnabledToggle;

  static inline AppLocal<bool> isAnimationEnabled{true};
  static inline AppLocal<bool> isStickerEnabled{true};
};

}  // namespace toyshelf
