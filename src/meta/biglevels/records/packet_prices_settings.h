#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace toyshelf {

/// One price tier: from packet number `completedPacketsCount` on (counted from 1), a packet costs
/// `price` coins.
struct PriceSettings {
  int completedPacketsCount = 1;
  int price = 0;

  void Describe(Fields& fields) {
    fields("completedPacketsCount", completedPacketsCount)("price", price);
  }
};

/// A big level's price tiers in ascending order of their first packet number; at least one.
struct PacketPricesSettings {
  std::vector<PriceSettings> pricesSettings;

  /// Coins for packet `packetNumber`: the tier whose range holds it, else the last tier's price,
  /// which also covers a number below the first tier. 0 without tiers.
  int PriceFor(int packetNumber) const;

  void Describe(Fields& fields) { fields("pricesSettings", pricesSettings); }
};

}  // namespace toyshelf
