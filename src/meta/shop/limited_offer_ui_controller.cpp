/*
 * Decides whether the limited-offer button of a big level is shown, and keeps its countdown
 * current. TryShowButton starts or resumes the saved offer, checks time, rank and remaining
 * packets, then fills in the button. From there OnUpdate refreshes the timer until the offer runs
 * out, TryHideButton finds the packets used up, or a purchase marks it granted. The saved state
 * lives in LimitedOffer; the members here describe only the big level last asked for.
 */
#include "meta/shop/limited_offer_ui_controller.h"

#include "engine/host/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/limited_offer.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(LimitedOfferUiController);

void LimitedOfferUiController::Describe(Fields& fields) {
  fields("showHideAnimation", showHideAnimation)("packetImage", packetImage);
  fields("buttonTimer", buttonTimer)("coinsGroupGameObject", coinsGroupGameObject);
  fields("packetGroupGameObject", packetGroupGameObject)("bigCoinCanvases", bigCoinCanvases);
}

void LimitedOfferUiController::OnCreate() {
  BigLevelController::OnOfferBought.Subscribe(
      this, &LimitedOfferUiController::BigLevelController_OnOfferBought);
}

// Works on bigLevelIndex, which must already be set and within the list. Besides returning the
// start time it saves a new offer when none has been started.
DateTime LimitedOfferUiController::GetFirstShownOfferTime(bool& isCoinsOffer, bool& isAllBought) {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  int next = 0;
  int count = 0;
  list->GetPacketsInfos(list->BigLevelsSettings()[static_cast<size_t>(bigLevelIndex)].bigLevelKey,
                        next, count);
  // Everything counts as bought only once next has passed count: with a count of 10, a next of 10
  // still leaves the offer open and 11 closes it.
  isAllBought = count < next;
  DateTime start;
  // A started offer keeps its saved start and kind, whatever has been bought since. Only a new one
  // picks its kind below, by integer division: with a count of 9, a next of 4 gives coins and 3
  // gives packets.
  if (LimitedOffer::TryReadStart(bigLevelIndex, start, isCoinsOffer)) return start;
  // Late in a big level the offer gives coins: its packets would be few.
  isCoinsOffer = next >= count / 2;
  LimitedOffer::Start(bigLevelIndex, isCoinsOffer);
  return Time::Date();
}

void LimitedOfferUiController::TryShowButton(int index) {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list || index < 0 || index >= static_cast<int>(list->BigLevelsSettings().size())) {
    HideButton();
    return;
  }
  // Set before GetFirstShownOfferTime, which reads it.
  bigLevelIndex = index;
  const BigLevelSettings& settings = list->BigLevelsSettings()[static_cast<size_t>(index)];
  int rankIndex = 0;
  if (const Ref<RankManager> ranks = RankManager::Instance()) {
    int progress = 0;
    ranks->GetCurrentRankInfo(progress, rankIndex);
  }
  bool isRunning = false;
  // A granted offer skips the block below, so these starting values must be the ones that hide the
  // button.
  bool isAllBought = true;
  if (!LimitedOffer::IsGrantedMarker(Store::GetString(LimitedOffer::Key(index)), index)) {
    // Starts the offer whatever the rank, so that its day runs from the first look.
    firstShownOfferTime = GetFirstShownOfferTime(isCoins, isAllBought);
    isRunning = LimitedOffer::SecondsLeft(firstShownOfferTime) >= 0;
  }
  // A negative rankIndexForOpen opens the offer at every rank; a value of 3 opens it from rank
  // index 3 upwards.
  const bool isOpen = settings.rankIndexForOpen < 0 || settings.rankIndexForOpen <= rankIndex;
  if (!isRunning || !isOpen || isAllBought) {
    HideButton();
    return;
  }
  packetSprite = settings.packetForOfferSprite;
  packetImage->sprite = packetSprite;
  canUpdateTime = true;
  // Fills in the text now, so the button does not come into view with an old time.
  ShowTimer();
  coinsGroupGameObject->SetActive(isCoins);
  packetGroupGameObject->SetActive(!isCoins);
  isShown = true;
  showHideAnimation->Show(nullptr);
  for (const Ref<Canvas>& canvas : bigCoinCanvases) {
    if (canvas) canvas->sortingOrder = -1;
  }
}

void LimitedOfferUiController::TryHideButton() {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list || bigLevelIndex >= static_cast<int>(list->BigLevelsSettings().size())) return;
  int next = 0;
  int count = 0;
  list->GetPacketsInfos(list->BigLevelsSettings()[static_cast<size_t>(bigLevelIndex)].bigLevelKey,
                        next, count);
  // The same test as isAllBought. The saved offer is left as it is.
  if (count < next) HideButton();
}

void LimitedOfferUiController::HideButton() {
  canUpdateTime = false;
  isShown = false;
  showHideAnimation->Hide(false);
}

void LimitedOfferUiController::ShowTimer() {
  const double left = LimitedOffer::SecondsLeft(firstShownOfferTime);
  // Exactly zero still shows 00:00:00; anything below hides the button, which keeps negative
  // values away from FormatLeft.
  if (left < 0) {
    HideButton();
    return;
  }
  buttonTimer->text = LimitedOffer::FormatLeft(left);
}

void LimitedOfferUiController::OnUpdate() {
  // The time left is worked out afresh from the start date, so missed updates do not lengthen the
  // offer.
  if (canUpdateTime) ShowTimer();
}

void LimitedOfferUiController::BigLevelController_OnOfferBought(int index) {
  // The marker is saved under the event's index, so a later TryShowButton for that big level hides
  // the button and starts no new offer.
  LimitedOffer::Grant(index);
  HideButton();
}

}  // namespace toyshelf
