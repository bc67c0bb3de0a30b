/*
 * Checks how a packet's number picks its price from the tiers, and how the bought-packets record
 * of a big level is kept in memory and written to the store.
 */
#include <gtest/gtest.h>

#include "engine/host/store.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/packet_prices_settings.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

TEST(PacketPricesTest, EachPacketNumberTakesItsTiersPrice) {
  const PacketPricesSettings tiers{{{1, 50}, {4, 80}, {8, 120}}};
  // A tier holds until the next one starts, so 3 still costs 50 and 7 costs 80. A number below the
  // first tier, 0 here, takes the last price, 120.
  const std::vector<std::pair<int, int>> cases = {{1, 50},  {3, 50},   {4, 80}, {7, 80},
                                                  {8, 120}, {30, 120}, {0, 120}};
  for (const auto& [number, price] : cases) EXPECT_EQ(tiers.PriceFor(number), price) << number;
  const PacketPricesSettings one{{{1, 70}}};
  EXPECT_EQ(one.PriceFor(1), 70);
  EXPECT_EQ(one.PriceFor(12), 70);
}

class BigLevelStorageTest : public AppTest {};

TEST_F(BigLevelStorageTest, AFreshRecordIsWrittenOnlyWhenItChanges) {
  BigLevelSavedInfo& record = BigLevelStorage::SavedInfoByKey("castle");
  EXPECT_EQ(record.bigLevelKey, "castle");
  EXPECT_EQ(record.BoughtPacketsCount(), 0);
  EXPECT_EQ(Store::GetString("saved_big_level_castle"), "");
  record.BuyPackets(2);
  BigLevelStorage::SaveInfoByKey("castle");
  EXPECT_EQ(&BigLevelStorage::SavedInfoByKey("castle"), &record);
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("castle").BoughtPacketsCount(), 2);
  // Text that does not parse as a record reads as one with nothing bought.
  Store::SetString("saved_big_level_harbour", "not a record");
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("harbour").BoughtPacketsCount(), 0);
}

}  // namespace
}  // namespace toyshelf
