/*
 * Shows a finished level's reward and pays it out by a coin fly. Show reads the reward from the
 * window's info, and a derived window's claim handler calls StartCoinsAnimations with ClaimAll as
 * its end. The number on screen falls as batches are made, while the info keeps the full amount
 * for ClaimAll to report.
 */
#include "meta/end/base_end_level_window.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level/end_level_info.h"
#include "meta/coins/claim_button.h"
#include "services/exit_view.h"
#include "services/zavu_ads_manager.h"
#include "shell/effects/effect_handler.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseEndLevelWindow);

void BaseEndLevelWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("claimButton", claimButton)("coinText", coinText);
  fields("isNeedUseCoinTextInAnimation", isNeedUseCoinTextInAnimation);
  fields("addedTextInCoins", addedTextInCoins)("coinImage", coinImage);
  fields("coinAnimationStartTransform", coinAnimationStartTransform);
  fields("shineEffectGenerateInfo", shineEffectGenerateInfo)("isUiAnimation", isUiAnimation);
}

void BaseEndLevelWindow::OnCreate() {
  if (claimButton) {
    // Goes through the virtual method, so a derived window's claim runs and calls the base one
    // itself.
    claimButton->Button()->OnClick.Subscribe(this, [this] { ClaimButton_OnClick(); });
  }
  currentEffect = shineEffectGenerateInfo.CreateAndPlayEffect();
  currentCoinAnimationStartTransform = coinAnimationStartTransform;
}

int BaseEndLevelWindow::CoinsCount() const {
  // Without an EndLevelInfo the reward counts as 0.
  const auto info = std::dynamic_pointer_cast<EndLevelInfo>(currentWindowInfo);
  return info ? info->coinsCount : 0;
}

void BaseEndLevelWindow::SetCoinsCount(int coins) {
  // Writes into the info itself, so the fly and ClaimAll both see the new amount when they ask
  // CoinsCount later.
  if (const auto info = std::dynamic_pointer_cast<EndLevelInfo>(currentWindowInfo)) {
    info->coinsCount = coins;
  }
}

void BaseEndLevelWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  screenReward = CoinsCount();
  if (coinText) coinText->text = addedTextInCoins + std::to_string(screenReward);
  // The level marked the reward as owed when it ended, before this window could; the fly pays
  // that mark down, and what a quit leaves of it the next start pays.
  ZavuAdsManager::OnLevelEnd();
}

void BaseEndLevelWindow::StartCoinsAnimations(Action callback) {
  // Read again, because the amount may have grown since Show. With a mark of 50 and a reward
  // tripled to 150, the clamp below leaves the mark at 0 instead of -100.
  screenReward = CoinsCount();
  const Vec3 start = isUiAnimation && currentCoinAnimationStartTransform
                         ? currentCoinAnimationStartTransform->Position()
                         : *CoinBarWorldPosition;
  CoinAnimationCallbacks callbacks;
  // Tied to the making of a sprite, not to its landing, so the number drops as the coins leave the
  // window.
  callbacks.onInitialized = {this, [this](int batch) { CountDown(batch); }};
  callbacks.animationEnded = std::move(callback);
  // From here the fly owes the reward: no longer owed by the mark, in the same frame.
  ExitView::SetCoinNumIfExitWithoutClickClaim(
      std::max(0, ExitView::CoinNumIfExitWithoutClickClaim() - screenReward));
  WindowManager::Instance()->StartCoinAnimation(start, screenReward, std::move(callbacks),
                                                isUiAnimation);
}

// A fly outside UI space leaves the window's number alone. Otherwise a reward of 10 sent as 2, 2,
// 2 and 4 reads 8, 6, 4 and then 0, where the number, the coin image and the shine are all put
// away.
void BaseEndLevelWindow::CountDown(int batch) {
  if (!isUiAnimation) return;
  screenReward -= batch;
  if (!coinText || !isNeedUseCoinTextInAnimation) return;
  coinText->text = addedTextInCoins + std::to_string(screenReward);
  if (screenReward > 0) return;
  coinText->SetEnabled(false);
  if (coinImage) coinImage->SetEnabled(false);
  if (currentEffect) {
    currentEffect->StopEffect();
    toyshelf::Destroy(currentEffect->object);
  }
}

void BaseEndLevelWindow::ClaimAll() {
  // Reports the full amount from the info, since screenReward has been counted down by now.
  OnClaimClicked(Type(), CoinsCount());
  ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(false);
}

void BaseEndLevelWindow::ClaimButton_OnClick() {
  if (claimButton) claimButton->Button()->isInteractable = false;
}

}  // namespace toyshelf
