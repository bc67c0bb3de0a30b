/*
 * Fills a section title with the localized text whose key matches the section's kind.
 */
#include "meta/shop/shop_title_element.h"

#include "engine/ui/text.h"
#include "services/velnor_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(ShopTitleElement);

void ShopTitleElement::Describe(Fields& fields) { fields("titleText", titleText); }

void ShopTitleElement::SetUp(ShopItemType shopItemType) {
  const char* code = nullptr;
  switch (shopItemType) {
    case ShopItemType::LimitedOffer: code = LIMITED_OFFER_TEXT_KEY; break;
    case ShopItemType::BigLevelPackages: code = PACKAGES_TEXT_KEY; break;
    case ShopItemType::Coins: code = COINS_TEXT_KEY; break;
    // None and MinifigurePackage have no title key here, so the text stays as the prefab holds it.
    default: return;
  }
  titleText->text = VelnorController::GetLocalizedString(code);
}

}  // namespace toyshelf
