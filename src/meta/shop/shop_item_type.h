#pragma once

namespace toyshelf {

/// What a row of the shop sells.
enum class ShopItemType {
  None = 0,
  LimitedOffer = 1,
  BigLevelPackages = 2,
  MinifigurePackage = 3,
  Coins = 4
};

}  // namespace toyshelf
