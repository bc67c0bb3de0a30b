#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "meta/coins/coin_animation_info.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class ClaimButton;
class EffectHandler;
class Image;
class Text;

/// The base of the windows that close a level and pay its reward: the claim makes the coins fly
/// into the coin bar batch by batch, each batch paid as it arrives, and the window's number counts
/// down as the batches leave it. The info it shows with is an `EndLevelInfo`.
class BaseEndLevelWindow : public BaseWindow {
 public:
  void Describe(Fields& fields) override;

  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  /// Starts the reward's fly; `callback` runs when the whole fly is over.
  void StartCoinsAnimations(Action callback);
  /// The reward that the window was opened with, or tripled by a video.
  int CoinsCount() const;

  /// The player has claimed: the window's type and the coins that it paid.
  static inline Event<WindowType, int> OnClaimClicked;
  /// Where a fly that is not in UI space starts; nothing moves it from the origin.
  static inline AppLocal<Vec3> CoinBarWorldPosition;

 protected:
  void OnCreate() override;
  virtual void ClaimAll();
  /// Disables the claim button, so that the claim runs once.
  virtual void ClaimButton_OnClick();
  void SetCoinsCount(int coins);

  Ref<ClaimButton> claimButton;
  Ref<Text> coinText;
  bool isNeedUseCoinTextInAnimation = true;
  /// Put before the number.
  std::string addedTextInCoins;
  Ref<Image> coinImage;
  Ref<SceneObject> coinAnimationStartTransform;
  EffectGenerateInfo shineEffectGenerateInfo;
  /// The coins fly over the UI from `coinAnimationStartTransform`.
  bool isUiAnimation = true;

 private:
  void CountDown(int batch);

  /// Coins still shown in the window.
  int screenReward = 0;
  Ref<EffectHandler> currentEffect;
  Ref<SceneObject> currentCoinAnimationStartTransform;
};

}  // namespace toyshelf
