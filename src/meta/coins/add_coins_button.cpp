/*
 * Pays coins for a rewarded video and limits how often it can be used. CheckCoinsButtonStatus
 * loads the saved count and start time and chooses between the active and the greyed-out look;
 * while grey, OnUpdate redraws the countdown until the time is up. A rewarded video updates the
 * store first and then runs the same check, so the look follows from the saved values.
 */
#include "meta/coins/add_coins_button.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animation_info.h"
#include "services/velnor_controller.h"
#include "shell/helpers/extensions.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(AddCoinsButton);

void AddCoinsButton::Describe(Fields& fields) {
  fields("timerText", timerText)("showHideAnimation", showHideAnimation);
  fields("addCoinsButton", addCoinsButton);
  fields("activeAddCoinButtonGroup", activeAddCoinButtonGroup);
  fields("disableAddCoinButtonGroup", disableAddCoinButtonGroup);
  fields("effectForActiveButtonGroup", effectForActiveButtonGroup);
  fields("coinAmountText", coinAmountText);
}

void AddCoinsButton::OnStart() {
  addCoinsButton->OnClick.Subscribe(this, [this] {
    // No place is known until a screen has called CheckCoinsButtonStatus with a value other than
    // None, and clicks before that do nothing.
    if (currentPlace.empty()) return;
    VelnorController::ShowRewarded(currentPlace,
                                   {this, [this](bool isSuccess) { RewardedShowed(isSuccess); }});
  });
  coinAmountText->text = "+" + std::to_string(kCoins);
}

// Goes negative once the hour is over: 600 seconds after the first reward it gives 3000, after
// 3700 seconds it gives -100.
double AddCoinsButton::SecondsLeft() const {
  // A clock put back before the first reward greys the button out for no more than the hour.
  return std::min(3600.0,
                  3600 - std::chrono::duration<double>(Time::Date() - firstAddedCoinsTime).count());
}

void AddCoinsButton::CheckCoinsButtonStatus(ButtonPlace buttonPlace) {
  // None keeps the place set earlier, which is what the re-check after a reward relies on.
  if (buttonPlace != ButtonPlace::None) currentPlace = kPlace;
  const std::string saved = Store::GetString(FIRST_ADDED_COINS_TIME_KEY);
  firstAddedCoinsTime = saved.empty() ? Time::Date() : Extensions::ToDateTime(saved);
  coinsAddedTimeFromFirst = Store::GetInt(COINS_ADDED_TIME_FROM_FIRST_KEY);
  if (coinsAddedTimeFromFirst >= kRewardsPerHour) {
    // Zero still counts as waiting, matching OnUpdate, which reactivates only below zero.
    if (SecondsLeft() >= 0) {
      ChangeAddCoinsButtonStatus(false);
      return;
    }
    coinsAddedTimeFromFirst = 0;
    Store::SetInt(COINS_ADDED_TIME_FROM_FIRST_KEY, 0);
  }
  ChangeAddCoinsButtonStatus(true);
}

void AddCoinsButton::ChangeAddCoinsButtonStatus(bool isNeedActivate) {
  canUpdateTime = !isNeedActivate;
  activeAddCoinButtonGroup->SetActive(isNeedActivate);
  if (effectForActiveButtonGroup) effectForActiveButtonGroup->SetActive(isNeedActivate);
  disableAddCoinButtonGroup->SetActive(!isNeedActivate);
  addCoinsButton->SetEnabled(isNeedActivate);
  // Fills in the timer at once rather than a frame later. `canUpdateTime` has to be set by then,
  // or OnUpdate would return early.
  if (!isNeedActivate) OnUpdate();
}

void AddCoinsButton::OnUpdate() {
  if (!canUpdateTime) return;
  const double left = SecondsLeft();
  if (left < 0) {
    ChangeAddCoinsButtonStatus(true);
    return;
  }
  // Rounds down to whole seconds, so 2999.7 becomes 2999 and reads 0:49:59.
  const long long whole = static_cast<long long>(std::floor(left));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  timerText->text = text;
}

void AddCoinsButton::Show(Callback<bool> showedRewardCallback) {
  rewardedShowedCallback = std::move(showedRewardCallback);
  showHideAnimation->Show(nullptr);
}

void AddCoinsButton::Hide() { showHideAnimation->Hide(false); }

void AddCoinsButton::RewardedShowed(bool isSuccess) {
  if (isSuccess) {
    // A count of zero marks the first reward, so later ones leave the start time as it is. It is
    // saved before the check below, which reads it back.
    if (coinsAddedTimeFromFirst == 0) {
      Store::SetString(FIRST_ADDED_COINS_TIME_KEY, Extensions::ToBinaryString(Time::Date()));
    }
    Store::SetInt(COINS_ADDED_TIME_FROM_FIRST_KEY,
                  Store::GetInt(COINS_ADDED_TIME_FROM_FIRST_KEY) + 1);
    CheckCoinsButtonStatus(ButtonPlace::None);
    CoinAnimationCallbacks callbacks;
    // Captures nothing from the button, since the event is static.
    callbacks.animationEnded = [] { OnCoinsAdded(); };
    WindowManager::Instance()->StartCoinAnimation(object->Position(), kCoins, std::move(callbacks),
                                                  true);
  }
  // Runs for failed videos too, and after a success the store is already up to date.
  if (rewardedShowedCallback) rewardedShowedCallback(isSuccess);
}

}  // namespace toyshelf
