/*
 * Buys packets in the shop and follows their pictures as they fly to the packet bar, checking the
 * count, the pictures in flight and the bar's place at chosen moments. The waits within a test add
 * up, so changing one shifts every later check.
 */
#include "meta/packets/packet_bar.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/packets/packet_ui_animation.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/shop_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

class PacketBarTest : public ShopTest {
 protected:
  // Rank and coins are stored before the shop opens, so that both big levels are on sale and
  // affordable from the start.
  PacketBarTest() {
    AddController();
    Store::SetInt(RankManager::RANK_INDEX_KEY, 2);
    ProgressManager::SetCoinsCount(500);
    Open();
  }
  // Looked up afresh on each call, because a test may close the shop and open it again.
  Ref<PacketBar> Bar() { return Window("ShopScreen")->Find("PacketBar")->Get<PacketBar>(); }
  std::string Count() { return Bar()->object->Find("Count")->Get<Text>()->text; }
  size_t Flying() { return Scenes::FindAll<PacketUIAnimation>().size(); }
};

TEST_F(PacketBarTest, CountsEachBoughtPacketAsItArrivesAndSlidesOutAfter) {
  const float rest = Bar()->object->Get<UiRect>()->AnchoredPosition().x;
  BuyPacket(0);
  EXPECT_EQ(Count(), "0");
  Run(0.2f);
  BuyPacket(0);
  EXPECT_EQ(Count(), "0");
  EXPECT_EQ(Flying(), 2u);
  // The first packet has now flown for about 0.65 s and the second for 0.45 s, so only one has
  // arrived. After 0.3 s more the second is in too.
  Run(0.45f);
  EXPECT_EQ(Count(), "1");
  Run(0.3f);
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_castle").BoughtPacketsCount(), 2);
  // Each arrived picture goes once it has shrunk away.
  Run(0.5f);
  EXPECT_EQ(Flying(), 0u);
  // The resting x was read before the first purchase. The bar is still out to the left of it here
  // and returns within the next two seconds.
  EXPECT_LT(Bar()->object->Get<UiRect>()->AnchoredPosition().x, rest);
  Run(2);
  EXPECT_FLOAT_EQ(Bar()->object->Get<UiRect>()->AnchoredPosition().x, rest);
}

TEST_F(PacketBarTest, APacketOfAnotherBigLevelTakesTheFirstOnesPictureAndTheBarOver) {
  BuyPacket(0);
  Run(0.2f);
  BuyPacket(1);
  // The castle's packet still on its way is gone and counted as arrived.
  EXPECT_EQ(Flying(), 1u);
  EXPECT_EQ(Count(), "1");
  // The bar changes over before the new packet lands, so it first shows the second big level with
  // a count of 0.
  Run(0.35f);
  EXPECT_EQ(Bar()->CurrentBigLevelIndex(), 1);
  EXPECT_EQ(Count(), "0");
  EXPECT_EQ(Bar()->object->Find("Coin")->Get<Image>()->sprite,
            BigLevelsList::Instance()->BigLevelsSettings()[1].packetSprite);
  Run(0.6f);
  EXPECT_EQ(Count(), "1");
}

TEST_F(PacketBarTest, ARowRefusedForWantOfCoinsSendsNothingWhenAnotherSells) {
  ProgressManager::SetCoinsCount(70);
  BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount = 3;  // The next costs 80.
  Close();
  Open();
  BuyPacket(0);
  EXPECT_EQ(Flying(), 0u);
  // The 70 coins fall short of the castle's 80 but cover this row's 60, which leaves 10.
  BuyPacket(1);
  EXPECT_EQ(Flying(), 1u);
  Run(1);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);
}

}  // namespace
}  // namespace toyshelf
