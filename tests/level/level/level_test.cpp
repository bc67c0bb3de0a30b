/*
 * Follows a level from its box on the shelf through choosing, building and pressing in each part
 * to the win, the next level and a restart. A test that needs a begun location calls SaveFarm
 * before StartLoop, because the level reads the record while it is built. Most checks compare the
 * fixture's list of signals, cleared just before the step under test, so both the order and the
 * absence of extra signals count.
 */
#include "level/level/level.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/host/store.h"
#include "level/level/level_fixture.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "services/exit_view.h"
#include "shell/input/drag_controller.h"
#include "shell/level_loop/game_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_type.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LevelTest = LevelFixture;

TEST_F(LevelTest, ANewLocationWaitsOnTheShelfForItsBox) {
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->object->name, "Level 1");
  EXPECT_EQ(level->GetLocationChunk()->LocationKey(), "farm");
  EXPECT_THAT(told, ElementsAre("state Shelf", "open box button"));
  // Waiting on the shelf is not active play.
  EXPECT_FALSE(Level::IsLevelActive());

  // The button asks for the box only once, and only from the shelf.
  told.clear();
  level->MenuWindow_OnStartOpenBoxButtonClicked();
  // The first tap has already moved the level off the shelf, so this one must add nothing to the
  // list.
  level->MenuWindow_OnStartOpenBoxButtonClicked();
  EXPECT_THAT(told, ElementsAre("state FlyingFromShelfToShelfModel"));
  EXPECT_FALSE(level->IsChunkCollectedFirstTime());
}

TEST_F(LevelTest, TheStateIsToldOnlyWhenItChanges) {
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  told.clear();
  level->SetCurrentLevelState(LevelState::ChoosePacket);
  // Only choosing a packet counts as active here; the Playing state below does not.
  EXPECT_TRUE(Level::IsLevelActive());
  // Setting the same state again stays silent, so the list below holds ChoosePacket once.
  level->SetCurrentLevelState(LevelState::ChoosePacket);
  level->SetCurrentLevelState(LevelState::Playing);
  EXPECT_FALSE(Level::IsLevelActive());
  EXPECT_THAT(told, ElementsAre("state ChoosePacket", "state Playing"));

  // The rank bar's fill puts the box on the shelf whatever the state.
  told.clear();
  level->RankUi_OnRankFilled();
  EXPECT_THAT(told, ElementsAre("state Shelf", "open box button"));
  // The state is already Shelf and is not told again, but the button is asked for each time.
  level->RankUi_OnRankFilled();
  EXPECT_THAT(told, ElementsAre("state Shelf", "open box button", "open box button"));
}

TEST_F(LevelTest, ABegunLocationResumesWithItsPacketsOnTheTable) {
  // The middle part is the built one, so a level that merely counted parts instead of reading the
  // flags would be easier to notice.
  SaveFarm({false, true, false});
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  EXPECT_THAT(told, ElementsAre("state ChoosePacket", "build button"));
  EXPECT_EQ(level->CompletedChunksCount(), 1);
  ASSERT_EQ(level->NotCompletedChunksByObjects().size(), 2u);
  // One part of three is built, so the progress is 1/3.
  EXPECT_FLOAT_EQ(Level::LevelProgress(), 1.0f / 3);
  EXPECT_FALSE(level->IsChunkCollectedFirstTime());
}

TEST_F(LevelTest, APartStartsItsOwnMechanicOnAChunkOfItsOwn) {
  SaveFarm({false, false, false});
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  std::vector<Vec3> starts;
  // Subscribed after the loop has started and before the tap, so the list holds just the start
  // that this tap causes.
  BaseController::OnControllerInitialized.Subscribe(
      &listener, [&](Vec3 position, MechanicType) { starts.push_back(position); });
  bool isStarted = false;
  LevelManager::OnLevelStarted.Subscribe(&listener, [&] { isStarted = true; });

  level->MenuWindow_OnBuildButtonClicked();
  EXPECT_EQ(level->CurrentLevelState(), LevelState::Playing);
  EXPECT_TRUE(isStarted);
  const Ref<ScriptedMechanic> mechanic = Mechanic();
  ASSERT_TRUE(mechanic);
  EXPECT_EQ(mechanic->GetMechanicType(), Level::CurrentMechanic());
  // No part is built yet, so the first in the location's order is taken.
  EXPECT_EQ(level->CurrentChunkPrefab(),
            level->GetLocationChunk()->ChunksByObjects()[0].chunkPrefab);
  EXPECT_EQ(mechanic->GetChunk(), level->CurrentChunk());
  // One entry proves a single start, told with the mechanic's own position.
  EXPECT_THAT(starts, ElementsAre(mechanic->object->Position()));

  // A second tap while the part is built starts nothing more.
  level->MenuWindow_OnBuildButtonClicked();
  // The same controller must still be there; a new one would throw away the part in progress.
  EXPECT_EQ(level->CurrentController(), Ref<BaseController>(mechanic));
}

TEST_F(LevelTest, APartEndsWithTheClearThenTheRecordThenItsReport) {
  SaveFarm({false, false, false});
  StartLoop();
  std::vector<std::string> order;
  // The clear is seen only through the log, so a log listener notes whether the record was already
  // saved at that moment.
  const LogListener log([&](const std::string& message, const std::string&, LogType) {
    if (message.starts_with("--OnLevelClear")) {
      // Indexing needs a record with at least one flag, which SaveFarm has written above; without
      // one SavedFarm returns an empty list.
      order.push_back(message + (SavedFarm()[0] ? " after record" : " before record"));
    }
  });
  LevelManager::OnLevelEnded.Subscribe(&listener, [&](EndedLevelInfo info) {
    order.push_back("ended " + std::to_string(info.coinsCount) +
                    (SavedFarm()[0] ? " after record" : " before record"));
    EXPECT_TRUE(info.isSuccess);
    EXPECT_TRUE(info.isPartOfLevel);
  });

  BuildPart();
  // The first flag is still false at the clear and true at the report, so a listener to the report
  // can rely on the saved record.
  EXPECT_THAT(order, ElementsAre("--OnLevelClear level1_1 before record", "ended 50 after record"));
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0);
  // The report names 50 coins, but one part of a location pays nothing and leaves no reward owed.
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  EXPECT_FALSE(ExitView::NeedToAddCoinIfExitWithoutClickClaim());
  EXPECT_THAT(SavedFarm(), ElementsAre(true, false, false));
  EXPECT_EQ(CurrentLevel()->CompletedChunksCount(), 1);
  Step();
  // The finished mechanic is gone only after a further step, not within the call that ended it.
  EXPECT_FALSE(CurrentLevel()->CurrentController());
}

TEST_F(LevelTest, AFinishedModelIsPressedInAndTheNextPacketCanBeChosen) {
  SaveFarm({false, false, false});
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  BuildPart();
  told.clear();
  // Gives the model time to come to rest above its place, where the state becomes SetChunk.
  Run(0.5f);
  EXPECT_EQ(level->CurrentLevelState(), LevelState::SetChunk);
  const Ref<BaseVarnockLevelMechanics> connect = level->GetBaseVarnockLevelMechanics();
  EXPECT_TRUE(connect->IsConnectMechanicActive());
  const Ref<ObjectModel> model = level->GetLocationChunk()->ChunksByObjects()[0].objectModel;
  ASSERT_TRUE(model);
  // The model now belongs to the location, so it outlives the chunk it was built on, which is gone
  // by the next check.
  EXPECT_TRUE(model->object->IsUnder(*level->GetLocationChunk()->object));
  EXPECT_FALSE(level->CurrentChunk());

  // Sent without a step after it: the press, both signals and the final position must all be done
  // within this call.
  DragController::OnProcessDrag({0.5f, 0.5f}, {0, -1});
  EXPECT_THAT(told, ElementsAre("state SetChunk", "build button", "state ChoosePacket"));
  EXPECT_FALSE(connect->IsConnectMechanicActive());
  EXPECT_THAT(model->object->LocalPosition(),
              IsNear(level->GetLocationChunk()->ChunksByObjects()[0].location.localPosition));
}

TEST_F(LevelTest, TheLastPartEndsTheWholeLocationAndItsRewardIsOwedUntilPaid) {
  // Two parts are already built, so the next one finishes the location.
  SaveFarm({true, true, false});
  StartLoop();
  told.clear();
  BuildPart();
  EXPECT_THAT(told, ElementsAre("state Playing", "ended 50 whole"));
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 1);
  // The record is cleared by the win itself, before the model is pressed in, so a quit from here
  // on cannot resume a finished location.
  EXPECT_TRUE(Store::GetString(kFarmRecord).empty());
  EXPECT_TRUE(ExitView::NeedToAddCoinIfExitWithoutClickClaim());
  EXPECT_EQ(ExitView::CoinNumIfExitWithoutClickClaim(), 50);
  EXPECT_EQ(Level::OwedRankSteps(), 1);
  // The 50 coins are owed, not yet paid: the exit view holds them until the claim.
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);

  told.clear();
  ConnectPart();
  EXPECT_THAT(told,
              ElementsAre("state SetChunk", "completed", "build button", "state ChoosePacket"));
  EXPECT_EQ(Level::PreviousLocation(), CurrentLevel()->GetLocationChunk());
  // Brackets the delay of the exit: not yet after 2.5 seconds, but told by 3.1.
  Run(2.5f);
  EXPECT_THAT(told, testing::Not(testing::Contains("exit")));
  Run(0.6f);
  EXPECT_THAT(told, testing::Contains("exit"));
}

TEST_F(LevelTest, TheNextLevelTakesOverThePreviousLocationAndStartsItsOwnAfresh) {
  SaveFarm({true, true, false});
  StartLoop();
  BuildPart();
  ConnectPart();
  Run(3.5f);
  // Level 2 is the seaside; a record left from before must not resume it.
  Store::SetString("saved_location_chunk_info_seaside",
                   R"({"isAnimationUnlocked":false,"isCompletedChunks":[true,false,false]})");
  // Held across the change of levels to see that the farm outlives the level that built it.
  const Ref<LocationChunk> farm = CurrentLevel()->GetLocationChunk();
  told.clear();
  GameManager::Instance()->EndLevelWindow_OnClaimClicked(WindowType::WinScreen, 50);
  // The claim does not swap the level at once; the next one appears during the run below.
  EXPECT_EQ(CurrentLevel()->object->name, "Level 1");
  Run(0.4f);
  const Ref<Level> next = CurrentLevel();
  EXPECT_EQ(next->object->name, "Level 2");
  EXPECT_EQ(next->GetLocationChunk()->LocationKey(), "seaside");
  // The planted record has its first part built, so a level that resumed from it would not be at
  // its first time.
  EXPECT_TRUE(next->GetLocationChunk()->IsFirstTime());
  EXPECT_EQ(next->CurrentLevelState(), LevelState::Prepare);
  EXPECT_TRUE(farm);
  // The next level has taken the farm over, and the shared reference is emptied so that a later
  // level cannot take it again.
  EXPECT_FALSE(Level::PreviousLocation());

  // When the camera has followed the farm to its shelf, the rank step is added.
  next->CameraController_OnCameraPlaced();
  EXPECT_EQ(next->CurrentLevelState(), LevelState::RankAnimation);
  // The win left one step owed, and adding it brings the count back to 0.
  EXPECT_EQ(Level::OwedRankSteps(), 0);
}

TEST_F(LevelTest, ARankStepOwedByAQuitAfterAWinIsAddedAtTheNextStart) {
  SaveFarm({true, true, false});
  StartLoop();
  BuildPart();
  Step();
  ASSERT_EQ(Level::OwedRankSteps(), 1);
  // Quits after the win but before the model is pressed in, so the step and the coins survive only
  // if they were stored at the win.
  Relaunch();
  EXPECT_EQ(Level::OwedRankSteps(), 1);
  EXPECT_EQ(ExitView::CoinNumIfExitWithoutClickClaim(), 50);
  StartLoop();
  // The win was counted before the quit, so the loop starts with level 2.
  EXPECT_EQ(CurrentLevel()->GetLocationChunk()->LocationKey(), "seaside");
  EXPECT_EQ(Level::OwedRankSteps(), 0);
}

TEST_F(LevelTest, AnAbsurdOwedRankCountDoesNotHoldUpTheStart) {
  // Taking so many steps one by one would keep the start from ever finishing in a test's time.
  Store::SetInt("owed_rank_steps", std::numeric_limits<int>::max());
  StartLoop();
  EXPECT_EQ(Level::OwedRankSteps(), 0);
  EXPECT_TRUE(CurrentLevel());
}

TEST_F(LevelTest, ALocationResumesFromItsRecordAfterARelaunch) {
  StartLoop();
  // As if the box had been cut open: the first save of the location.
  CurrentLevel()->GetLocationChunk()->BoxOpened();
  CurrentLevel()->SetCurrentLevelState(LevelState::ChoosePacket);
  BuildPart();
  ConnectPart();
  Step();
  Relaunch();
  // The listeners outlive the relaunch, so the entries of the first run must go before the second
  // is compared.
  told.clear();
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  EXPECT_THAT(told, ElementsAre("state ChoosePacket", "build button"));
  EXPECT_EQ(level->CompletedChunksCount(), 1);
  ASSERT_EQ(level->NotCompletedChunksByObjects().size(), 2u);
  // Part 0 is built, so the list of parts left begins with part 1.
  EXPECT_EQ(level->NotCompletedChunksByObjects()[0].chunkPrefab,
            level->GetLocationChunk()->ChunksByObjects()[1].chunkPrefab);
  // The built part has its model again, so the location looks as it was left.
  EXPECT_TRUE(level->GetLocationChunk()->ChunksByObjects()[0].objectModel);
}

TEST_F(LevelTest, HomeStopsTheMechanicAtOnceAndTheLevelResumesWithoutThePartInProgress) {
  // One part is built and saved, which separates progress that must stay from the part that is to
  // be dropped.
  SaveFarm({true, false, false});
  StartLoop();
  CurrentLevel()->MenuWindow_OnBuildButtonClicked();
  const Ref<ScriptedMechanic> mechanic = Mechanic();
  const Ref<LocationChunk> location = CurrentLevel()->GetLocationChunk();
  told.clear();
  CurrentLevel()->GameWindow_OnHomePressed();
  EXPECT_TRUE(mechanic->IsStopped());
  EXPECT_FALSE(mechanic->IsEnabled());
  // A last piece landing now finishes nothing.
  mechanic->ChunkCollected();
  EXPECT_THAT(told, IsEmpty());
  EXPECT_THAT(SavedFarm(), ElementsAre(true, false, false));

  Run(0.4f);
  // The old location is destroyed and another level is built from the record, hence the resume
  // signals below.
  EXPECT_FALSE(location);
  const Ref<Level> level = CurrentLevel();
  EXPECT_THAT(told, ElementsAre("state ChoosePacket", "build button"));
  EXPECT_EQ(level->CompletedChunksCount(), 1);
  // The part in progress counts as unbuilt again, so two of three are left.
  EXPECT_EQ(level->NotCompletedChunksByObjects().size(), 2u);
}

}  // namespace
}  // namespace toyshelf
