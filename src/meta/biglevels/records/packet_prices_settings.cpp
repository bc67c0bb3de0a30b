/*
 * Looks for the tier whose start is reached while the next one's is not: with tiers from 1 and 5,
 * packet 4 costs the first price, packet 5 the last.
 */
#include "meta/biglevels/records/packet_prices_settings.h"

namespace toyshelf {

int PacketPricesSettings::PriceFor(int packetNumber) const {
  if (pricesSettings.empty()) return 0;
  for (size_t i = 0; i + 1 < pricesSettings.size(); ++i) {
    if (pricesSettings[i].completedPacketsCount <= packetNumber &&
        packetNumber < pricesSettings[i + 1].completedPacketsCount) {
      return pricesSettings[i].price;
    }
  }
  return pricesSettings.back().price;
}

}  // namespace toyshelf
