/*
 * Runs the offer window from the info passed to Show to the press that accepts it. Show picks one
 * current button from that info, and Press and the coin-balance handler work on that button alone,
 * so both do nothing until it is chosen. A paid press takes the price from the balance at once,
 * while a rewarded press waits for the video's result. Nothing here starts the animation itself.
 */
#include "meta/settings/animate_window.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/coins/add_coins_button.h"
#include "services/velnor_controller.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(AnimateWindow);

void AnimateWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("addCoinsButton", addCoinsButton)("defaultButton", defaultButton);
  fields("paidButton", paidButton)("rewardedButton", rewardedButton);
  fields("declineButton", declineButton);
}

void AnimateWindow::OnCreate() {
  ProgressManager::OnCoinsCountChanged.Subscribe(
      this, &AnimateWindow::ProgressManager_OnCoinsCountChanged);
  if (declineButton) declineButton->OnClick.Subscribe(this, [] { OnAnimationDeclined(); });
}

void AnimateWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(screenInfo);
  animateInfo = std::dynamic_pointer_cast<AnimateWindowInfo>(screenInfo);
  // An info of another type leaves animateInfo null: the window is up, but Press and the coin
  // handler return at once.
  if (!animateInfo) return;
  bool isAvailable = true;
  if (animateInfo->isPaid) {
    if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->ShowCoinBar();
    if (addCoinsButton) {
      addCoinsButton->CheckCoinsButtonStatus(AddCoinsButton::ButtonPlace::AnimateLevel);
      addCoinsButton->Show({this, [this](bool isSuccess) {
                              if (isSuccess && addCoinsButton) addCoinsButton->Hide();
                            }});
    }
    currentButton = &paidButton;
    if (paidButton.text) paidButton.text->text = std::to_string(animateInfo->price);
    // A balance equal to the price is enough: at a price of 200, 200 coins pass and 199 do not.
    isAvailable = ProgressManager::CoinsCount() >= animateInfo->price;
  } else {
    if (addCoinsButton) toyshelf::Destroy(addCoinsButton->object);
    currentButton = animateInfo->isRewarded ? &rewardedButton : &defaultButton;
  }
  currentButton->SetAvailable(isAvailable);
  currentButton->Show();
  if (currentButton->button) {
    // Show can run again on the same window, and a second subscription would let one press charge
    // twice.
    currentButton->button->OnClick.Unsubscribe(this);
    currentButton->button->OnClick.Subscribe(this, &AnimateWindow::Press);
  }
}

void AnimateWindow::Press() {
  if (!animateInfo || !currentButton) return;
  if (animateInfo->isPaid) {
    const int price = animateInfo->price;
    // A press that the balance no longer covers pays nothing.
    if (ProgressManager::CoinsCount() < price) return;
    // Set ahead of the balance write, so that a coin event raised by that write already finds the
    // offer bought.
    isPaidFor = true;
    ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() - price);
    currentButton->SetAvailable(false);
    return;
  }
  if (!animateInfo->isRewarded) {
    currentButton->SetAvailable(false);
    return;
  }
  // Held by pointer because a later Show may change currentButton before the video ends.
  AnimateButton* pressed = currentButton;
  VelnorController::ShowRewarded(kRewardedPlace, {this, [pressed](bool isSuccess) {
                                                    if (isSuccess) pressed->SetAvailable(false);
                                                  }});
}

void AnimateWindow::ProgressManager_OnCoinsCountChanged(int coins) {
  // Once bought, coins that come in later do not offer it again.
  if (!currentButton || !animateInfo || isPaidFor) return;
  currentButton->SetAvailable(coins >= animateInfo->price);
}

}  // namespace toyshelf
