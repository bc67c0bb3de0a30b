#pragma once

#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "meta/shop/offer_window_info.h"
#include "meta/shop/shop_coins_info.h"
#include "meta/shop/shop_item_type.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class ShopItemElement;
class ShopTitleElement;

/// The shop: a scrolling list of the running limited offer, the big levels' next packets for
/// coins and the coin rows, each section under its title. The coin bar shows while it is open.
class ShopWindow final : public BaseWindow {
 public:
  void Describe(Fields& fields) override;

  void Show(std::shared_ptr<BaseWindowInfo> info) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  /// The running offer of the highest big-level index that can still be granted at `rankIndex`.
  static std::optional<OfferWindowInfo> GetMostExpensiveOfferWindowInfo(int rankIndex);

  const std::vector<Ref<ShopItemElement>>& Items() const { return currentShopItems; }
  const std::vector<Ref<ShopTitleElement>>& Titles() const { return shopTitleElements; }

 private:
  void OnStart() override;

  void CreateItems();
  void Rebuild();
  Ref<ShopItemElement> AddItem(const Template<ShopItemElement>& prefab);
  void AddTitle(ShopItemType type);

  Ref<Button> closeButton;
  Ref<SceneObject> contentParent;
  Template<ShopTitleElement> shopTitleElementPrefab;
  Template<ShopItemElement> shopItemElementPrefab;
  Template<ShopItemElement> shopVipItemElementPrefab;
  std::vector<ShopCoinsInfo> shopCoinsInfos;

  std::vector<Ref<ShopItemElement>> currentShopItems;
  std::vector<Ref<ShopTitleElement>> shopTitleElements;
  int rankIndex = 0;
};

}  // namespace toyshelf
