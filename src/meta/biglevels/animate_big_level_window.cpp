/*
 * Shows the coins won for a finished big level and pays them once, whichever of its two buttons is
 * pressed. Show takes the amount from its info and brings the buttons in; both click handlers lock
 * the buttons and end in PayAndClose, which sets isPaid, moves the debt from the saved mark in
 * ExitView to the coin flight, and closes the window when the flight ends. The animate button gets
 * there by way of a rewarded video and raises OnAnimateAvailable first.
 */
#include "meta/biglevels/animate_big_level_window.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/coins/coin_animation_info.h"
#include "services/exit_view.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(AnimateBigLevelWindow);

void AnimateBigLevelWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("moneyTransform", moneyTransform)("rewardText", rewardText);
  fields("rewardLayoutRectTransform", rewardLayoutRectTransform);
  fields("animateButtonAnimation", animateButtonAnimation);
  fields("noThanksButtonAnimation", noThanksButtonAnimation);
  fields("animateButton", animateButton)("noThanksButton", noThanksButton);
}

void AnimateBigLevelWindow::OnCreate() {
  animateButton->OnClick.Subscribe(this, &AnimateBigLevelWindow::AnimateButton_OnClick);
  noThanksButton->OnClick.Subscribe(this, &AnimateBigLevelWindow::NoThanksButton_OnClick);
}

void AnimateBigLevelWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // Drops the delay still pending from Show, whose callback captures this.
  tween::Kill(this);
}

void AnimateBigLevelWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(screenInfo);
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows) windows->ShowCoinBar();
  if (const auto info = std::dynamic_pointer_cast<AnimateBigLevelWindowInfo>(screenInfo)) {
    moneyCount = info->countOnWin;
  }
  rewardText->text = std::to_string(moneyCount);
  if (const Ref<LayoutGroup> layout = rewardLayoutRectTransform->object->Get<LayoutGroup>()) {
    layout->Arrange();
  }
  animateButtonAnimation->Show(nullptr);
  noThanksButtonAnimation->Show(nullptr);
  // Locked until its own show delay has passed; the callback leaves it locked if the win was paid
  // meanwhile.
  noThanksButton->isInteractable = false;
  Sequence(this)
      .AppendInterval(noThanksButtonAnimation->ShowDelay())
      .AppendCallback({this, [this] {
                         if (!isPaid) noThanksButton->isInteractable = true;
                       }});
  HideAnimations().push_back(animateButtonAnimation);
  HideAnimations().push_back(noThanksButtonAnimation);
  ZavuAdsManager::OnLevelEnd();
}

void AnimateBigLevelWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->HideCoinBar(false);
}

void AnimateBigLevelWindow::SetButtonsInteractable(bool isInteractable) {
  animateButton->isInteractable = isInteractable;
  noThanksButton->isInteractable = isInteractable;
}

void AnimateBigLevelWindow::AnimateButton_OnClick() {
  VelnorController::ShowRewarded(VelnorApp::AD_REWARDED_ANIMATE_BIG_LEVEL,
                                 {this, [this](bool isWatched) {
                                    // A video broken off leaves the window as it was, so either
                                    // button can still be used. isPaid is tested here and not at
                                    // the click, because the answer arrives later and the win may
                                    // have been paid by then.
                                    if (!isWatched || isPaid) return;
                                    SetButtonsInteractable(false);
                                    OnAnimateAvailable();
                                    PayAndClose();
                                  }});
}

void AnimateBigLevelWindow::NoThanksButton_OnClick() {
  if (isPaid) return;
  SetButtonsInteractable(false);
  PayAndClose();
  ZavuAdsManager::ShowInterstitial(ZavuAdsManager::game_fail);
}

void AnimateBigLevelWindow::PayAndClose() {
  isPaid = true;
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Without a window manager nothing flies and the mark in ExitView stays, so the win is still
  // recorded as owed.
  if (!windows) return;
  CoinAnimationCallbacks callbacks;
  // The fly owes the win from here, no longer the mark, so a quit meanwhile neither loses nor
  // repeats it.
  ExitView::SetCoinNumIfExitWithoutClickClaim(
      std::max(0, ExitView::CoinNumIfExitWithoutClickClaim() - moneyCount));
  callbacks.animationEnded = {this, [this] {
                                // The mark may hold more than this win: with 150 owed and 100 paid
                                // here, 50 remain and the flag stays set.
                                if (ExitView::CoinNumIfExitWithoutClickClaim() == 0) {
                                  ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(false);
                                }
                                Hide(nullptr, true);
                              }};
  windows->StartCoinAnimation(moneyTransform->Position(), moneyCount, std::move(callbacks), true);
}

}  // namespace toyshelf
