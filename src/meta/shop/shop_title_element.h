#pragma once

#include "engine/scene/component.h"
#include "meta/shop/shop_item_type.h"

namespace toyshelf {

class Text;

/// The title row over a section of the shop.
class ShopTitleElement final : public Component {
 public:
  static constexpr const char* LIMITED_OFFER_TEXT_KEY = "shopwindow_limitedoffer";
  static constexpr const char* PACKAGES_TEXT_KEY = "shopwindow_packages";
  static constexpr const char* COINS_TEXT_KEY = "shopwindow_coins";

  void Describe(Fields& fields) override;
  void SetUp(ShopItemType shopItemType);

 private:
  Ref<Text> titleText;
};

}  // namespace toyshelf
