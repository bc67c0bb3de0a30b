/*
 * Presents a won level's reward and takes the claim, either plain or tripled by a video. OnCreate
 * reads the triple switch once and sets up the matching group of buttons and entrance animations.
 * Every claim ends in ClaimButton_OnClick, which locks the window, asks for an interstitial, and
 * starts the coin fly that ends in ClaimAll. The video's path only changes the amount in the info
 * before it joins the same route.
 */
#include "meta/end/win_window.h"

#include "collection/collection/collection_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/home/format_text.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "shell/effects/effect_handler.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(WinWindow);

void WinWindow::Describe(Fields& fields) {
  BaseWinWindow::Describe(fields);
  fields("coinRewardBackgroundAnimation", coinRewardBackgroundAnimation);
  fields("claimButtonAnimation", claimButtonAnimation)("x3ButtonAnimation", x3ButtonAnimation);
  fields("simpleClaimButtonAnimation", simpleClaimButtonAnimation);
  fields("usualContinueGroup", usualContinueGroup)("rewardContinueGroup", rewardContinueGroup);
  fields("x3Button", x3Button)("simpleClaimButton", simpleClaimButton);
  fields("completedText", completedText)("coinsCountText", coinsCountText);
}

void WinWindow::OnCreate() {
  BaseWinWindow::OnCreate();
  // Kept for the window's whole life, so that the group shown here and the animations hidden by
  // the claim belong to the same mode.
  isContinueWithX3Available = AbTestController::IsX3AfterLevelsAvailable;
  if (completedText) {
    // A replay names the level that was selected, wherever the player swiped to before.
    const int number = *CollectionManager::IsPlayingCollectionBox
                           ? *CollectionManager::SelectedBoxLevelNumber
                           : ProgressManager::LastCompletedLevel();
    completedText->text = FormatText(LEVEL_COMPLETED_TEXT, std::to_string(number));
  }
  if (usualContinueGroup) usualContinueGroup->SetActive(!isContinueWithX3Available);
  if (rewardContinueGroup) rewardContinueGroup->SetActive(isContinueWithX3Available);
  // Only the animations of the active group join the entrance list. In triple mode the plain claim
  // button and its animation must be assigned, as they are used below without a check.
  if (!isContinueWithX3Available) {
    ShowAnimations().push_back(claimButtonAnimation);
  } else {
    ShowAnimations().push_back(x3ButtonAnimation);
    ShowAnimations().push_back(simpleClaimButtonAnimation);
    // The plain claim does not react until its animation's show delay is over, so it can't be
    // tapped before it appears.
    simpleClaimButton->isInteractable = false;
    tween::After(simpleClaimButtonAnimation->ShowDelay(), this,
                 [this] { simpleClaimButton->isInteractable = true; });
  }
  if (x3Button) x3Button->OnClick.Subscribe(this, &WinWindow::X3Button_OnClick);
  if (simpleClaimButton) {
    simpleClaimButton->OnClick.Subscribe(this, [this] { ClaimButton_OnClick(); });
  }
  WindowManager::Instance()->ShowCoinBar();
}

void WinWindow::OnDestroy() {
  BaseWinWindow::OnDestroy();
  // Drops the delayed call that would enable the plain claim on a destroyed window.
  tween::Kill(this);
}

void WinWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWinWindow::Show(std::move(screenInfo));
  // This number is separate from the base's coinText, and CountDown does not change it.
  if (coinsCountText) coinsCountText->text = std::to_string(CoinsCount());
}

void WinWindow::ClaimButton_OnClick() {
  // Two buttons and the video's result can all lead here; the flag lets just the first one pay.
  if (isClaimed) return;
  isClaimed = true;
  BaseWinWindow::ClaimButton_OnClick();
  VelnorController::ShowInterstitial(ZavuAdsManager::game_win);
  // Without a coin number there is no fly, and the claim is reported at once.
  if (coinsCountText) {
    StartCoinsAnimations({this, [this] { ClaimAll(); }});
  } else {
    ClaimAll();
  }
  // The base call has disabled only its own claimButton, so the other two are disabled here.
  for (const Ref<Button>& button : {x3Button, simpleClaimButton}) {
    if (button) button->isInteractable = false;
  }
  if (coinRewardBackgroundAnimation) coinRewardBackgroundAnimation->Hide(false);
  // Hides the same animations that OnCreate put on the entrance list.
  for (const Ref<BaseAnimation>& animation :
       isContinueWithX3Available
           ? std::vector<Ref<BaseAnimation>>{x3ButtonAnimation, simpleClaimButtonAnimation}
           : std::vector<Ref<BaseAnimation>>{claimButtonAnimation}) {
    if (animation) animation->Hide(false);
  }
}

void WinWindow::X3Button_OnClick() {
  if (isClaimed) return;
  VelnorController::ShowRewarded(kTriplePlace, {this, [this](bool isSuccess) {
                                                  if (!isSuccess) return;
                                                  // Must come before the claim, which reads the amount
                                                  // when it starts the fly: 50 becomes 150, and
                                                  // ClaimAll later reports 150 too.
                                                  SetCoinsCount(CoinsCount() * 3);
                                                  ClaimButton_OnClick();
                                                }});
}

}  // namespace toyshelf
