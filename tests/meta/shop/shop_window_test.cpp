#include "meta/shop/shop_window.h"

#include <chrono>
#include <vector>

#include "engine/host/store.h"
#include "engine/ui/text.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/ranks/rank_manager.h"
#include "meta/shop/shop_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using namespace std::chrono_literals;

using ShopWindowTest = ShopTest;

TEST_F(ShopWindowTest, ListsTheOpenPacketsAndTheVideoCoinsUnderTheirTitles) {
  Open();
  EXPECT_EQ(Kinds(), (std::vector{ShopItemType::BigLevelPackages, ShopItemType::Coins}));
  EXPECT_EQ(Shop()->Titles().size(), 2u);
  EXPECT_TRUE(windows->IsCoinBarShown());
}

TEST_F(ShopWindowTest, OnlyARunningPacketOfferOfAnOpenLevelIsListed) {
  struct Case {
    const char* name;
    std::string saved;
    bool isListed;
  };
  const DateTime hourAgo = now - 1h;
  const std::vector<Case> cases = {
      {"running", Extensions::ToBinaryString(hourAgo) + ";0", true},
      {"coins offer", Extensions::ToBinaryString(hourAgo) + ";1", false},
      {"granted", "0", false},
      {"expired", Extensions::ToBinaryString(now - 24h - 1s) + ";0", false},
      {"not started", "", false},
  };
  for (const Case& each : cases) {
    Store::SetString(LimitedOffer::Key(0), each.saved);
    Open();
    EXPECT_EQ(static_cast<bool>(Offer()), each.isListed) << each.name;
    windows->Hide(WindowType::ShopScreen);
    Run(1);
  }
}

TEST_F(ShopWindowTest, ALevelNotOpenAtTheRankHasNoOfferRow) {
  StartOffer(0, now - 1h);
  StartOffer(1, now - 1h);
  Open();
  ASSERT_TRUE(Offer());
  EXPECT_EQ(Offer()->BigLevelIndex(), 0);
}

TEST_F(ShopWindowTest, TheOfferCountsDownUnderAMovedClock) {
  StartOffer(0, now);
  now += 1s;
  Open();
  const Ref<Text> timer = Offer()->object->Find("Timer/Text")->Get<Text>();
  EXPECT_EQ(timer->text, "23:59:59");
  now += 23h + 59min;
  Step();
  EXPECT_EQ(timer->text, "00:00:59");
  now += 2min;
  Step();
  EXPECT_EQ(timer->text, "00:00:59");  // Run out: the text stays.
}

TEST_F(ShopWindowTest, FiveVideosGrantTheOfferOnce) {
  StartOffer(0, now);
  Open();
  std::vector<int> granted;
  ShopItemElement::OnAdsBuyLimitPacket.Subscribe(&listener,
                                                 [&](int bundle) { granted.push_back(bundle); });
  WatchOfferVideo(AdResult::Failed);
  EXPECT_EQ(ShopItemElement::WatchedOfferVideos(0), 0);
  for (int video = 1; video <= 4; ++video) WatchOfferVideo();
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(Offer()->object->Find("Buy/Content/Label")->Get<Text>()->text, "领取(4/5)");
  // With no controller to take the packets the row stays, and more videos on it must not grant
  // again.
  WatchOfferVideo();
  WatchOfferVideo();
  EXPECT_EQ(granted, std::vector{1});
  EXPECT_EQ(ShopItemElement::WatchedOfferVideos(0), 5);
}

TEST_F(ShopWindowTest, ADearPacketLooksLockedUntilTheBalanceReachesIt) {
  ProgressManager::SetCoinsCount(10);
  Open();
  const Ref<ShopItemElement> packet = Shop()->Items().front();
  ASSERT_EQ(packet->Type(), ShopItemType::BigLevelPackages);
  EXPECT_TRUE(packet->IsButtonLocked());
  const Ref<Text> price = packet->object->Find("Buy/Content/Label")->Get<Text>();
  const auto lockedStyle = price->style;
  std::vector<std::pair<int, int>> asked;
  ShopItemElement::OnTryBuyPacket.Subscribe(&listener, [&](int price, int index) {
    asked.push_back({price, index});
  });
  Tap(packet->object->Find("Buy"));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{50, 0}}));
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);  // The shop only asks; the controller sells.
  ProgressManager::SetCoinsCount(50);
  EXPECT_FALSE(packet->IsButtonLocked());
  // The price's letters are those of the grey button only while it is grey.
  EXPECT_NE(price->style, lockedStyle);
  EXPECT_EQ(price->style,
            Shop()->Items().back()->object->Find("Buy/Content/Label")->Get<Text>()->style);
}

TEST_F(ShopWindowTest, TheVideoCoinRowPaysTwentyCoinsByTheFly) {
  ProgressManager::SetCoinsCount(0);
  Open();
  const Ref<ShopItemElement> coins = Shop()->Items().back();
  Tap(coins->object->Find("Buy"));
  publisher->EndVideo(AdResult::Success);
  Run(4);
  EXPECT_EQ(ProgressManager::CoinsCount(), 20);
}

TEST_F(ShopWindowTest, CoinsAndPacketsAddUpOverSalesRefusalsAndTheOfferGrant) {
  AddController();
  Store::SetInt(RankManager::RANK_INDEX_KEY, 2);
  ProgressManager::SetCoinsCount(400);
  Open();
  int paid = 0;
  int castle = 0;
  int harbour = 0;
  // The castle's fourth packet is the first of its dearer tier; the harbour's first is too dear
  // once the coins have run low, and is refused without a coin or a packet changing hands.
  const struct {
    int index;
    int price;
    bool isSold;
  } sales[] = {{0, 50, true}, {0, 50, true}, {1, 60, true}, {0, 50, true},
               {0, 80, true}, {0, 80, true}, {1, 60, false}};
  for (const auto& sale : sales) {
    SCOPED_TRACE(::testing::Message() << "packet " << paid << " of big level " << sale.index);
    const Ref<ShopItemElement> row = Row(ShopItemType::BigLevelPackages, sale.index);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->object->Find("Buy/Content/Label")->Get<Text>()->text,
              std::to_string(sale.price));
    BuyPacket(sale.index);
    Run(0.1f);
    if (sale.isSold) {
      paid += sale.price;
      ++(sale.index == 0 ? castle : harbour);
    }
    EXPECT_EQ(ProgressManager::CoinsCount(), 400 - paid);
    EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_castle").BoughtPacketsCount(), castle);
    EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_harbour").BoughtPacketsCount(), harbour);
  }
  EXPECT_EQ(ProgressManager::CoinsCount(), 30);
  // The castle has one packet left to get at 80 coins.
  EXPECT_EQ(
      Row(ShopItemType::BigLevelPackages, 0)->object->Find("Buy/Content/Label")->Get<Text>()->text,
      "80");

  Close();
  StartOffer(1, now);
  Open();
  ASSERT_TRUE(Offer());
  for (int video = 0; video < 5; ++video) WatchOfferVideo();
  Run(0.5f);
  // All eight harbour packets and a hundred coins, once; the offer and the harbour's row are gone.
  EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_harbour").BoughtPacketsCount(), 8);
  EXPECT_EQ(ProgressManager::CoinsCount(), 130);
  EXPECT_FALSE(Offer());
  EXPECT_FALSE(Row(ShopItemType::BigLevelPackages, 1));

  Quit();
  EXPECT_EQ(ProgressManager::CoinsCount(), 130);
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("big_castle").boughtPacketsCount, 5);
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("big_harbour").boughtPacketsCount, 8);
}

TEST_F(ShopWindowTest, WithEveryPacketHeldTheShopHasNoPackagesSection) {
  // The minifigures, switched off, must not bring in a packages title of their own.
  Store::SetString("saved_big_level_big_castle",
                   R"({"bigLevelKey":"big_castle","boughtPacketsCount":6})");
  Quit();
  Open();
  EXPECT_EQ(Kinds(), std::vector{ShopItemType::Coins});
  EXPECT_EQ(Shop()->Titles().size(), 1u);
}

}  // namespace
}  // namespace toyshelf
