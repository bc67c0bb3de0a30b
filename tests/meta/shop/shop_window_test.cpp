#include "meta/shop/shop_window.h"

#include <chrono>
#include <vector>

#include "engine/host/store.h"
#include "engine/ui/text.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/home/meta_test.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/shop_item_element.h"
#include "shell/helpers/extensions.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using namespace std::chrono_literals;

// The shipped big-level list: the first opens at once, the second at rank index 2.
class ShopWindowTest : public MetaTest {
 protected:
  ShopWindowTest() {
    setup.calendar = [this] { return now; };
    Quit();
  }

  Ref<SceneObject> Open() {
    windows->ShowWindow(WindowType::ShopScreen);
    Run(1);
    return Window("ShopScreen");
  }
  Ref<ShopWindow> Shop() { return Window("ShopScreen")->Get<ShopWindow>(); }
  std::vector<ShopItemType> Kinds() {
    std::vector<ShopItemType> kinds;
    for (const Ref<ShopItemElement>& item : Shop()->Items()) kinds.push_back(item->Type());
    return kinds;
  }
  void StartOffer(int index, DateTime start, bool isCoins = false) {
    Store::SetString(LimitedOffer::Key(index),
                     Extensions::ToBinaryString(start) + (isCoins ? ";1" : ";0"));
  }
  Ref<ShopItemElement> Offer() {
    for (const Ref<ShopItemElement>& item : Shop()->Items()) {
      if (item->Type() == ShopItemType::LimitedOffer) return item;
    }
    return {};
  }
  void WatchOfferVideo(AdResult result = AdResult::Success) {
    Tap(Offer()->object->Find("Buy"));
    publisher->EndVideo(result);
    Step(3);
  }

  DateTime now = DateTime(std::chrono::seconds(1'800'000'000));
};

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
  // The grant rebuilt the list; with no controller to take the packets the row comes back, and
  // more videos on it must not grant again.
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
  std::vector<std::pair<int, int>> asked;
  ShopItemElement::OnTryBuyPacket.Subscribe(&listener, [&](int price, int index) {
    asked.push_back({price, index});
  });
  Tap(packet->object->Find("Buy"));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{50, 0}}));
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);  // The shop only asks; the controller sells.
  ProgressManager::SetCoinsCount(50);
  EXPECT_FALSE(packet->IsButtonLocked());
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

}  // namespace
}  // namespace toyshelf
