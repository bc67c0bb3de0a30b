/*
 * Drives one shop row in one of three roles, chosen by the SetUp overload that the window calls
 * right after creating it. That call fills the widgets and stores the role in currentShopItemType,
 * by which Buy later picks what a tap does. Requests for a sale or a grant leave through static
 * events, and the outcome comes back through the events of BigLevelController. The row then raises
 * OnNeedUpdate, on which the window destroys it and builds the list again.
 */
#include "meta/shop/shop_item_element.h"

#include <algorithm>

#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_level_settings.h"
#include "meta/coins/coin_animation_info.h"
#include "meta/packets/packet_ui_animation.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/offer_window_info.h"
#include "meta/shop/shop_coins_info.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "shell/progress/progress_manager.h"
#include "shell/splash/splash_screen.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ShopItemElement);

void ShopItemElement::Describe(Fields& fields) {
  fields("buyButton", buyButton)("buyButtonImage", buyButtonImage)("timerText", timerText);
  fields("levelIconImage", levelIconImage)("coinsText", coinsText)("packetGroup", packetGroup);
  fields("packetsIcon", packetsIcon)("packetInfoText", packetInfoText);
  fields("coinsPriceText", coinsPriceText)("blockButtonSprite", blockButtonSprite);
  fields("blockButtonTextShadowMaterial", blockButtonTextShadowMaterial);
  fields("coinsGroup", coinsGroup)("coinsAmountText", coinsAmountText);
  fields("coinsPackImage", coinsPackImage)("adsImage", adsImage);
  fields("watchAdsCount", watchAdsCount)("coinTransform", coinTransform);
  fields("packetUIAnimationPrefab", packetUIAnimationPrefab);
}

void ShopItemElement::OnCreate() {
  buyButton->OnClick.Subscribe(this, &ShopItemElement::Buy);
  ProgressManager::OnCoinsCountChanged.Subscribe(
      this, &ShopItemElement::ProgressManager_OnCoinsCountChanged);
  // OnPacketBought is left out here: a row subscribes to it in Buy, so only a tapped row sends its
  // picture to the bar.
  BigLevelController::OnOfferBought.Subscribe(this,
                                              &ShopItemElement::BigLevelController_OnOfferBought);
}

void ShopItemElement::BigLevelController_OnOfferBought(int index) {
  // The event is static and reaches rows of other kinds too; a packet row can carry the same
  // big-level index, so the kind is checked as well.
  if (currentShopItemType == ShopItemType::LimitedOffer && index == bigLevelIndex) {
    OnNeedUpdate();
  }
}

void ShopItemElement::BigLevelController_OnPacketBought(int index) {
  // A row refused for want of coins must not send its picture for another big level's packet:
  // the bar would count a packet that nobody bought.
  if (index != bigLevelIndex) return;
  BigLevelController::OnPacketBought.Unsubscribe(this);
  // The flight starts before the rebuild, because it needs this row's parent and the place of its
  // icon, and the rebuild destroys the row.
  MovePacketToBar();
  OnNeedUpdate();
}

void ShopItemElement::MovePacketToBar() {
  const Ref<SceneObject> parent = object->Parent();
  if (!packetUIAnimationPrefab || !parent) return;
  // The flying picture is put outside the row, under the grandparent where there is one, so that
  // destroying the row does not take it along.
  const Ref<PacketUIAnimation> packet =
      Instantiate(packetUIAnimationPrefab, parent->Parent() ? parent->Parent() : parent);
  packet->SetUp(packetSprite, packetsIcon->object->Get<UiRect>(), bigLevelIndex);
  packet->MoveToBar();
}

int ShopItemElement::BundleForBigLevel(int bigLevelIndex) {
  // Port, apartments, pyramid, medieval and park, in the order of the big-level list.
  static constexpr int kBundles[] = {1, 2, 3, 10, 11};
  // Both ends are checked: index 3 gives bundle 10, while -1 and 5 fall outside the five entries
  // and give 4.
  if (bigLevelIndex < 0 || bigLevelIndex >= static_cast<int>(std::size(kBundles))) {
    return kCoinsOfferBundle;
  }
  return kBundles[bigLevelIndex];
}

int ShopItemElement::WatchedOfferVideos(int bigLevelIndex) {
  // Each big level has its own counter, so index 2 reads "shop_watchAds_limitAward_2". It lives in
  // the store, not in the row, and a rebuilt row picks it up again.
  return Store::GetInt(WATCH_ADS_LIMIT_AWARD_KEY + std::to_string(bigLevelIndex));
}

void ShopItemElement::SetUp(const OfferWindowInfo& info) {
  currentShopItemType = ShopItemType::LimitedOffer;
  firstShownOfferTime = info.firstShownTime;
  bigLevelIndex = info.bigLevelIndex;
  offerDurationHours = info.offerDurationHours;
  packetsIcon->sprite = info.packetSprite;
  levelIconImage->sprite = info.levelIconSprite;
  // Set before ShowTimer, which clears it when the time is already over; the other order would
  // switch the updates back on.
  canUpdateTime = true;
  ShowTimer();
  bundle = BundleForBigLevel(bigLevelIndex);
  coinsAmount = kOfferCoins;
  coinsText->text = "+" + std::to_string(coinsAmount);
  adsImage->SetEnabled(*SplashScreen::IsAudioShowAds);
  const bool isAvailable = VelnorController::IsRewardedAvailable(kOfferPlace);
  // The mark needs both answers: SetEnabled follows the platform's, SetActive the video's.
  // Availability is asked once here, so the row keeps its look until it is set up anew.
  adsImage->object->SetActive(isAvailable);
  buyButton->object->SetActive(isAvailable);
  watchAdsCount->text = "领取(" + std::to_string(WatchedOfferVideos(bigLevelIndex)) + "/5)";
}

void ShopItemElement::SetUp(const BigLevelSettings& bigLevelSettings, int price, int index) {
  currentShopItemType = ShopItemType::BigLevelPackages;
  packetGroup->SetActive(true);
  coinsGroup->SetActive(false);
  bigLevelIndex = index;
  packetSprite = bigLevelSettings.packetSprite;
  packetsIcon->sprite = packetSprite;
  packetInfoText->text = VelnorController::GetLocalizedString(EPIC_PACKAGE_TEXT_KEY) + "\n" +
                         VelnorController::GetLocalizedString(bigLevelSettings.localizationKey);
  currentPacketPrice = price;
  coinsPriceText->text = std::to_string(price);
  // Having exactly the price is enough: at a price of 50, 50 coins leave the button open and 49
  // lock it.
  SetLocked(ProgressManager::CoinsCount() < price);
}

void ShopItemElement::SetUp(const ShopCoinsInfo& shopCoinsInfo) {
  currentShopItemType = ShopItemType::Coins;
  isForAds = shopCoinsInfo.isForAds;
  packetGroup->SetActive(false);
  coinsGroup->SetActive(true);
  coinsPackImage->sprite = shopCoinsInfo.coinsSprite;
  if (!isForAds) return;
  adsImage->SetEnabled(*SplashScreen::IsAudioShowAds);
  const bool isAvailable = VelnorController::IsRewardedAvailable(kCoinsPlace);
  adsImage->object->SetActive(isAvailable);
  buyButton->object->SetActive(isAvailable);
  coinsPriceText->SetEnabled(false);
  coinsAmount = AbTestController::BigLevelAddedCoinsCountByAds;
  coinsAmountText->text = std::to_string(coinsAmount);
}

void ShopItemElement::SetLocked(bool isLocked) {
  // Without this return a second lock would save the blocked look as the normal one, and unlocking
  // could not bring the real one back. It also keeps a first call with false from applying looks
  // that were never saved.
  if (isLocked == isButtonLocked) return;
  isButtonLocked = isLocked;
  if (isLocked) {
    normalButtonSprite = buyButtonImage->sprite;
    normalShadowMaterial = coinsPriceText->style;
    buyButtonImage->sprite = blockButtonSprite;
    coinsPriceText->style = blockButtonTextShadowMaterial;
  } else {
    buyButtonImage->sprite = normalButtonSprite;
    coinsPriceText->style = normalShadowMaterial;
  }
}

void ShopItemElement::ProgressManager_OnCoinsCountChanged(int coins) {
  // Only unlocks: a row that became too dear stays as it was until the list is built again.
  if (isButtonLocked && coins >= currentPacketPrice) SetLocked(false);
}

void ShopItemElement::ShowTimer() {
  const double left = LimitedOffer::SecondsLeft(firstShownOfferTime, offerDurationHours);
  if (left < 0) {
    canUpdateTime = false;
    return;
  }
  timerText->text = LimitedOffer::FormatLeft(left);
}

void ShopItemElement::OnUpdate() {
  if (canUpdateTime) ShowTimer();
}

void ShopItemElement::Buy() {
  switch (currentShopItemType) {
    case ShopItemType::LimitedOffer:
      VelnorController::ShowRewarded(
          kOfferPlace,
          {this, [this](bool isSuccess) {
             if (!isSuccess) return;
             const std::string key = WATCH_ADS_LIMIT_AWARD_KEY + std::to_string(bigLevelIndex);
             const int count = Store::GetInt(key) + 1;
             // The unclamped count decides and the clamped one is stored: from 4 the video gives
             // 5, saves 5 and grants; from 5 it gives 6, saves 5 again and grants nothing.
             Store::SetInt(key, std::min(count, kOfferVideos));
             watchAdsCount->text = "领取(" + std::to_string(Store::GetInt(key)) + "/5)";
             // Only the video that reaches the count grants: a row left after the grant
             // cannot grant again.
             if (count == kOfferVideos) OnAdsBuyLimitPacket(bundle);
           }});
      break;
    case ShopItemType::BigLevelPackages:
      // A refused purchase leaves the row listening, so that the next sale still moves it.
      BigLevelController::OnPacketBought.Unsubscribe(this);
      // Subscribed before the request goes out, so that a sale completed within that very call is
      // already heard.
      BigLevelController::OnPacketBought.Subscribe(
          this, &ShopItemElement::BigLevelController_OnPacketBought);
      OnTryBuyPacket(currentPacketPrice, bigLevelIndex);
      break;
    case ShopItemType::Coins:
      if (!isForAds) break;
      VelnorController::ShowRewarded(kCoinsPlace, {this, [this](bool isSuccess) {
                                                     if (!isSuccess) return;
                                                     // The coins are handed straight to WindowManager;
                                                     // unlike the other two kinds, this one raises no
                                                     // event of its own.
                                                     WindowManager::Instance()->StartCoinAnimation(
                                                         coinTransform->Position(), coinsAmount, {},
                                                         true);
                                                   }});
      break;
    default: break;
  }
}

}  // namespace toyshelf
