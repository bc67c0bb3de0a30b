#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace toyshelf {

/// What is saved of one big level: the packets it holds, bought, won or granted and not yet
/// built. Stored as JSON with the members in this order.
struct BigLevelSavedInfo {
  std::string bigLevelKey;
  int boughtPacketsCount = 0;

  int BoughtPacketsCount() const { return boughtPacketsCount; }
  /// The big level holds `count` packets more. The caller saves the record.
  void BuyPackets(int count) { boughtPacketsCount += count; }
  /// One held packet was built. The caller saves the record.
  void RemovePacket() { --boughtPacketsCount; }

  void Describe(Fields& fields) {
    fields("bigLevelKey", bigLevelKey)("boughtPacketsCount", boughtPacketsCount);
  }
};

}  // namespace toyshelf
