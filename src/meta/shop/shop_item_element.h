#pragma once

#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "meta/shop/shop_item_type.h"

namespace toyshelf {

class Button;
class Image;
class PacketUIAnimation;
class Text;
class TextStyle;
struct BigLevelSettings;
struct OfferWindowInfo;
struct ShopCoinsInfo;

/// One row of the shop: the running limited offer (five videos grant it), a big level's next
/// packet for coins, or coins for a video. It only asks: the big levels' controller sells and
/// grants, and the row asks its window to rebuild the list once something changed.
class ShopItemElement final : public Component {
 public:
  static constexpr const char* EPIC_PACKAGE_TEXT_KEY = "shopwindow_epicpackage";
  static constexpr const char* MINIFIGURE_TEXT_KEY = "shopwindow_minifigurepackage";
  static constexpr const char* WATCH_ADS_LIMIT_AWARD_KEY = "shop_watchAds_limitAward_";
  static constexpr const char* kOfferPlace = "gift_mfzs";
  static constexpr const char* kCoinsPlace = "shop_mfzs";
  /// Videos that grant an offer.
  static constexpr int kOfferVideos = 5;
  static constexpr int kOfferCoins = 100;
  /// The bundle of an offer of a big level past the authored ones.
  static constexpr int kCoinsOfferBundle = 4;

  void Describe(Fields& fields) override;

  void SetUp(const OfferWindowInfo& info);
  void SetUp(const BigLevelSettings& bigLevelSettings, int price, int index);
  void SetUp(const ShopCoinsInfo& shopCoinsInfo);
  void SetUp(ShopItemType shopItemType) { currentShopItemType = shopItemType; }

  ShopItemType Type() const { return currentShopItemType; }
  bool IsButtonLocked() const { return isButtonLocked; }
  int BigLevelIndex() const { return bigLevelIndex; }
  int Bundle() const { return bundle; }
  /// The bundle that the offer of that big level grants.
  static int BundleForBigLevel(int bigLevelIndex);
  static int WatchedOfferVideos(int bigLevelIndex);

  /// Price in coins, and the big level's index in the list.
  static inline Event<int, int> OnTryBuyPacket;
  /// The offer's fifth video was watched: the bundle to grant.
  static inline Event<int> OnAdsBuyLimitPacket;
  /// The row changed what the list should hold.
  Event<> OnNeedUpdate;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Buy();
  void BigLevelController_OnPacketBought(int index);
  void BigLevelController_OnOfferBought(int index);
  /// Sends the row's packet picture flying to the packet bar.
  void MovePacketToBar();
  void ShowTimer();
  void SetLocked(bool isLocked);
  void ProgressManager_OnCoinsCountChanged(int coins);

  Ref<Button> buyButton;
  Ref<Image> buyButtonImage;
  Ref<Text> timerText;
  Ref<Image> levelIconImage;
  Ref<Text> coinsText;
  Ref<SceneObject> packetGroup;
  Ref<Image> packetsIcon;
  Ref<Text> packetInfoText;
  Ref<Text> coinsPriceText;
  Sprite blockButtonSprite;
  /// The price's letters on the locked look.
  std::shared_ptr<TextStyle> blockButtonTextShadowMaterial;
  Template<PacketUIAnimation> packetUIAnimationPrefab;
  Ref<SceneObject> coinsGroup;
  Ref<Text> coinsAmountText;
  Ref<Image> coinsPackImage;
  Ref<Image> adsImage;
  Ref<Text> watchAdsCount;
  Ref<SceneObject> coinTransform;

  bool canUpdateTime = false;
  DateTime firstShownOfferTime;
  int bigLevelIndex = 0;
  float offerDurationHours = 0;
  int coinsAmount = 0;
  int bundle = kCoinsOfferBundle;
  ShopItemType currentShopItemType = ShopItemType::None;
  int currentPacketPrice = 0;
  bool isForAds = false;
  bool isButtonLocked = false;
  Sprite normalButtonSprite;
  std::shared_ptr<TextStyle> normalShadowMaterial;
  Sprite packetSprite;
};

}  // namespace toyshelf
