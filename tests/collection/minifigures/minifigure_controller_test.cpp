/*
 * Exercises the minifigures from pricing and drawing to buying, placing and winning one from a
 * chest. A figure counts as had when it is bought or when its saved location is built. The
 * controller is spawned from a room template after a relaunch, so a test can start a second run on
 * the same save and see what survives.
 */
#include "collection/minifigures/minifigure_controller.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "collection/minifigures/minifigure_holder.h"
#include "collection/minifigures/minifigure_window.h"
#include "collection/minifigures/minifigures_list.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "level/location/location_chunk_helper.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_prize_info.h"
#include "meta/chests/chest_window.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "shell/progress/progress_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// Three series of figures on their shelves, with the figures switched on, on a store that
/// outlives a relaunch.
class MinifigureControllerTest : public AppTest {
 protected:
  // The save folder carries the test's name and is wiped first, so tests don't share state and an
  // earlier run leaves nothing behind.
  MinifigureControllerTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    setup.saveFolder =
        std::filesystem::path(testing::TempDir()) / ("figures." + std::string(test->name()));
    std::filesystem::remove_all(setup.saveFolder);
    setup.isDeveloper = true;
    Start(true);
  }

  void Start(bool isFiguresOn) {
    Relaunch();
    // The switch is set before the controller is spawned, since one started with figures off
    // doesn't answer the buy button, as a later test shows.
    AbTestController::SetMinifiguresEnabled(isFiguresOn);
    Step();
    controller = Spawn("use: minifigures/room")->Get<MinifigureController>();
    Step();
  }

  static void Build(const std::string& key) {
    SavedLocationInfo info = SavedLocationInfo::Fresh(1);
    // Marking the first chunk completed is what makes the figure count as built, without a
    // purchase.
    info.isCompletedChunks[0] = true;
    LocationChunkHelper::SaveLocationInfo(key, info);
  }

  std::map<std::string, int> Places() const {
    std::map<std::string, int> places;
    for (const char* key : {"figure_cat", "figure_dog", "figure_frog", "figure_owl"}) {
      places[key] = MinifigureController::MinifigurePlaceIndex(key);
    }
    return places;
  }

  Ref<MinifigureController> controller;
};

TEST_F(MinifigureControllerTest, APacketCostsTheLastPriceStepThatTheFiguresHadReach) {
  // With none or one had the price is 40. Two bought and one built make three, past the step to 60
  // that applies from two figures on.
  EXPECT_EQ(controller->GetPriceForMinifigureSeries(1), 40);
  MinifigureController::BuyMinifigure("figure_cat", true);
  EXPECT_EQ(controller->GetPriceForMinifigureSeries(1), 40);
  Build("figure_dog");
  MinifigureController::BuyMinifigure("figure_frog", true);
  EXPECT_EQ(controller->GetPriceForMinifigureSeries(1), 60);

  std::vector<std::string> lines;
  const LogListener log(
      [&](const std::string& line, const std::string&, LogType) { lines.push_back(line); });
  EXPECT_EQ(controller->GetPriceForMinifigureSeries(2), MinifigureController::kFallbackPrice);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("overriding 50")));
}

TEST_F(MinifigureControllerTest, TheDefaultPricesGoToTheClipboardAsTheirJsonRecord) {
  const auto list = Assets::Load<MinifiguresList>("minifigures/priced");
  list->GeneratePricesJsonEditor();
  const std::optional<JsonMinifigureInfo> read = FromJson<JsonMinifigureInfo>(Device::Clipboard());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->prices.size(), 3u);
  EXPECT_EQ(read->prices[1].completedMinifigures, 2);
  EXPECT_EQ(read->prices[2].price, 90);
}

TEST_F(MinifigureControllerTest, TheNextFigureIsOneNeitherBoughtNorBuilt) {
  MinifigureController::BuyMinifigure("figure_cat", true);
  Build("figure_owl");
  std::set<std::string> drawn;
  // The draw is random and buys nothing. If both remaining figures are equally likely, 60 draws
  // miss one of them with a chance of 2 in 2^60.
  for (int draw = 0; draw < 60; ++draw) {
    const std::shared_ptr<MinifigureInfo> next = controller->GetNextMinifigure(1);
    ASSERT_TRUE(next);
    drawn.insert(next->key);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"figure_dog", "figure_frog"}));

  std::optional<MinifigureSettings> settings;
  // Two figures are had already: each costs 60.
  ProgressManager::SetCoinsCount(100);
  ASSERT_TRUE(controller->TryBuyPacket(1, settings));
  ASSERT_TRUE(settings);
  EXPECT_TRUE(MinifigureController::IsMinifigureBought(settings->key));
  // The first packet took 60 of the 100 coins, and the price is still 60 with three figures had.
  EXPECT_FALSE(controller->TryBuyPacket(1, settings)) << "40 coins do not reach";
  ProgressManager::SetCoinsCount(60);
  ASSERT_TRUE(controller->TryBuyPacket(1, settings));
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  // All four figures of the series are now had, so there is none to draw, and the failed purchase
  // clears the figure left in settings.
  EXPECT_FALSE(controller->GetNextMinifigure(1));
  EXPECT_FALSE(controller->TryBuyPacket(1, settings));
  EXPECT_FALSE(settings);
}

TEST_F(MinifigureControllerTest, EachFigureTakesAFreePlaceOnceAndKeepsItAcrossRuns) {
  controller->CreateMinifigures(0);
  const std::map<std::string, int> first = Places();
  std::set<int> distinct;
  for (const auto& [key, place] : first) {
    EXPECT_GE(place, 0) << key;
    EXPECT_LT(place, 12) << key;
    distinct.insert(place);
  }
  EXPECT_EQ(distinct.size(), 4u);
  const Ref<MinifigureHolder> holder = Scenes::Find<MinifigureHolder>();
  // PlaceOf points into the holder's own list of places, so the addresses must match and not just
  // the contents.
  EXPECT_EQ(holder->PlaceOf("figure_cat"),
            &holder->MinifigurePlaces()[size_t(first.at("figure_cat"))]);

  // A new run on the same save must read the stored places back and not hand out fresh ones.
  Start(true);
  controller->CreateMinifigures(0);
  EXPECT_EQ(Places(), first);
}

TEST_F(MinifigureControllerTest, OnlyTheSeriesBeforeTheLastAreAskedWhetherAFigureCanBeBought) {
  for (const char* key :
       {"figure_cat", "figure_dog", "figure_frog", "figure_owl", "figure_bolt", "figure_rover"}) {
    MinifigureController::BuyMinifigure(key, true);
  }
  EXPECT_FALSE(MinifigureController::IsAnyMinifigureCanBought()) << "the last series is free";
  // Taking back one figure of the second series is enough: a series before the last has something
  // to sell again.
  MinifigureController::BuyMinifigure("figure_rover", false);
  EXPECT_TRUE(MinifigureController::IsAnyMinifigureCanBought());
}

TEST_F(MinifigureControllerTest, SwitchedOffItHearsNothingAndDrawsNoFigure) {
  Start(false);
  // GetNextMinifigure is a callable that holds nothing while figures are off, so it can be tested
  // before use.
  EXPECT_FALSE(controller->GetNextMinifigure);
  ProgressManager::SetCoinsCount(500);
  MinifigureWindow::OnBuyButtonClicked();
  Step();
  EXPECT_EQ(ProgressManager::CoinsCount(), 500);

  Start(true);
  ASSERT_TRUE(controller->GetNextMinifigure);
  controller->CreateMinifigures(0);
  controller->ShowMinifigureWindow(false, 1);
  // The press is a static call that has an effect only while a controller is listening: 500 coins
  // less the first price of 40 leave 460.
  MinifigureWindow::OnBuyButtonClicked();
  Step();
  EXPECT_EQ(ProgressManager::CoinsCount(), 460);
}

TEST_F(MinifigureControllerTest, AChestsMainPrizeIsAFiguresPacketOnceFiguresAreOpen) {
  // The second series costs what the cheapest big level's packet does: the tie goes to the figure.
  const Ref<ChestController> chests =
      Spawn("name: Chests\nChestController: {minifigureChanceIfPricesEqual: 1}")
          ->Get<ChestController>();
  const auto mainPrize = [&] {
    // Recalculates on every call, so a change of rank shows up the next time. The list must hold a
    // main prize, as the search result is dereferenced straight away.
    chests->CalculateBestPrice();
    return *std::ranges::find_if(chests->CurrentChestPrizeInfos(), &ChestPrizeInfo::isMainPrize);
  };
  EXPECT_EQ(mainPrize().packetType, PacketType::BigLevel) << "below the figures' rank";

  RankManager::SetRankIndex(AbTestController::RankForMinifigures);
  const ChestPrizeInfo prize = mainPrize();
  EXPECT_EQ(prize.packetType, PacketType::Minifigure);
  EXPECT_TRUE(prize.isPacket);
  EXPECT_THAT(chests->MinifigureKey(), testing::AnyOf("figure_bolt", "figure_rover"));

  ChestWindow::OnWinPacket();
  // The two answers must differ: exactly one of the figures came out of the won packet.
  EXPECT_NE(MinifigureController::IsMinifigureBought("figure_bolt"),
            MinifigureController::IsMinifigureBought("figure_rover"));
}

}  // namespace
}  // namespace toyshelf
