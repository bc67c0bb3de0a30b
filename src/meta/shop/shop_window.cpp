/*
 * Builds the shop's list out of the current rank, the running offers and the packets still unsold.
 * OnStart fills the list through CreateItems, and a row's OnNeedUpdate leads to Rebuild, which
 * throws all rows and titles away and calls CreateItems again. The rank is read first, since the
 * offer and the packet sections both filter by it.
 */
#include "meta/shop/shop_window.h"

#include "engine/assets/fields.h"
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/shop_item_element.h"
#include "meta/shop/shop_title_element.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ShopWindow);

void ShopCoinsInfo::Describe(Fields& fields) {
  fields("coinsSprite", coinsSprite)("isForAds", isForAds);
}

void ShopWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("closeButton", closeButton)("contentParent", contentParent);
  fields("shopTitleElementPrefab", shopTitleElementPrefab);
  fields("shopItemElementPrefab", shopItemElementPrefab);
  fields("shopVipItemElementPrefab", shopVipItemElementPrefab);
  fields("shopCoinsInfos", shopCoinsInfos);
}

namespace {

Ref<ZavuPushItem> PushItem() {
  const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance();
  return ads ? ads->PushItem() : Ref<ZavuPushItem>{};
}

// A negative rank index means open at any rank; otherwise 4 opens at rank index 4 and above.
bool IsOpenAt(const BigLevelSettings& settings, int rankIndex) {
  return settings.rankIndexForOpen < 0 || settings.rankIndexForOpen <= rankIndex;
}

bool HasPacketLeft(const BigLevelsList& list, const BigLevelSettings& settings) {
  int next = 0;
  int count = 0;
  list.GetPacketsInfos(settings.bigLevelKey, next, count);
  // The last packet still counts as left: with a count of 5, a next of 5 can be had and 6 means
  // all are taken.
  return next <= count;
}

}  // namespace

void ShopWindow::Show(std::shared_ptr<BaseWindowInfo> info) {
  BaseWindow::Show(std::move(info));
  WindowManager::Instance()->ShowCoinBar();
  // The push item gives way while the shop is up; Hide brings it back.
  if (const Ref<ZavuPushItem> item = PushItem()) item->Close();
}

void ShopWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  if (const Ref<ZavuPushItem> item = PushItem()) item->Show();
}

void ShopWindow::OnStart() {
  CreateItems();
  closeButton->OnClick.Subscribe(this, [this] {
    Hide(nullptr, true);
    WindowManager::Instance()->HideCoinBar(false);
  });
}

std::optional<OfferWindowInfo> ShopWindow::GetMostExpensiveOfferWindowInfo(int rankIndex) {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list) return std::nullopt;
  const std::vector<BigLevelSettings>& levels = list->BigLevelsSettings();
  // Going from the highest index down makes the first match the answer: with offers running at 1
  // and 3 it is 3, or 1 when level 3 has no packet left.
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    DateTime start;
    bool isCoinsOffer = false;
    if (!LimitedOffer::TryReadStart(i, start, isCoinsOffer) || isCoinsOffer) continue;
    if (LimitedOffer::SecondsLeft(start) < 0) continue;
    if (!HasPacketLeft(*list, levels[i]) || !IsOpenAt(levels[i], rankIndex)) continue;
    OfferWindowInfo info;
    info.bigLevelIndex = i;
    info.firstShownTime = start;
    info.offerDurationHours = LimitedOffer::OFFER_DURATION_HOURS;
    info.packetSprite = levels[i].packetForOfferSprite;
    info.levelIconSprite = levels[i].iconForOfferSprite;
    return info;
  }
  return std::nullopt;
}

// The row has no kind until the caller runs a SetUp overload on it, and a tap before that does
// nothing.
Ref<ShopItemElement> ShopWindow::AddItem(const Template<ShopItemElement>& prefab) {
  const Ref<ShopItemElement> item = Instantiate(prefab, contentParent);
  item->OnNeedUpdate.Subscribe(this, &ShopWindow::Rebuild);
  currentShopItems.push_back(item);
  return item;
}

void ShopWindow::AddTitle(ShopItemType type) {
  const Ref<ShopTitleElement> title = Instantiate(shopTitleElementPrefab, contentParent);
  title->SetUp(type);
  shopTitleElements.push_back(title);
}

void ShopWindow::CreateItems() {
  int progress = 0;
  // Without a rank manager the last known rank index stays in use, 0 at first.
  if (const Ref<RankManager> ranks = RankManager::Instance()) {
    ranks->GetCurrentRankInfo(progress, rankIndex);
  }
  if (const std::optional<OfferWindowInfo> offer = GetMostExpensiveOfferWindowInfo(rankIndex)) {
    AddTitle(ShopItemType::LimitedOffer);
    AddItem(shopVipItemElementPrefab)->SetUp(*offer);
  }

  struct Found {
    const BigLevelSettings* settings;
    int price;
    int index;
  };
  // Collected before any row is made, so that the title appears only when a packet row follows.
  // The settings pointers lead into the list's own vector, which must stay unchanged until the
  // rows are set up.
  std::vector<Found> found;
  if (const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance()) {
    const std::vector<BigLevelSettings>& levels = list->BigLevelsSettings();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      int next = 0;
      int count = 0;
      list->GetPacketsInfos(levels[i].bigLevelKey, next, count);
      if (next > count || !IsOpenAt(levels[i], rankIndex)) continue;
      found.push_back(
          {&levels[i], list->GetPriceByPacketNumberAndKey(levels[i].bigLevelKey, next), i});
    }
  }
  if (!found.empty()) {
    AddTitle(ShopItemType::BigLevelPackages);
    for (const Found& each : found)
      AddItem(shopItemElementPrefab)->SetUp(*each.settings, each.price, each.index);
  }

  if (!shopCoinsInfos.empty()) {
    AddTitle(ShopItemType::Coins);
    for (const ShopCoinsInfo& info : shopCoinsInfos) AddItem(shopItemElementPrefab)->SetUp(info);
  }
}

// Runs inside a row's own OnNeedUpdate and destroys that row too, so a row must raise the event as
// its last step. Both vectors are emptied before CreateItems, which only appends; otherwise they
// would keep the destroyed rows.
void ShopWindow::Rebuild() {
  for (const Ref<ShopItemElement>& item : currentShopItems) toyshelf::Destroy(item->object);
  for (const Ref<ShopTitleElement>& title : shopTitleElements) toyshelf::Destroy(title->object);
  currentShopItems.clear();
  shopTitleElements.clear();
  CreateItems();
}

}  // namespace toyshelf
