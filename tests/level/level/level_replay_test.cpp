/*
 * Replays finished levels from the collection and checks that they leave the player's own progress
 * alone: the saved record, the level counter and the rank. StartReplay sets the collection's flags
 * and then builds the level from them. The tests play its parts through the fixture and look at
 * the store, at the packets offered and at the level that follows.
 */
#include <gmock/gmock.h>

#include "app/initializer.h"
#include "collection/collection/collection_manager.h"
#include "engine/host/store.h"
#include "level/camera/camera_controller.h"
#include "level/level/level_fixture.h"
#include "level/location/location_chunk_helper.h"
#include "shell/level_loop/game_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_type.h"

namespace toyshelf {
namespace {

using testing::Contains;

/// A level replayed from the collection, as the collection leaves the flags when it starts one.
class LevelReplayTest : public LevelFixture {
 protected:
  void StartReplay(int levelNumber, bool isGoldenPart) {
    // The flags are set after the initializer and before the loop, because the loop builds its
    // first level at once and reads them while doing so.
    Initializer::Initialize();
    *CollectionManager::SelectedBoxLevelNumber = levelNumber;
    *CollectionManager::BeforeLevelIndex = levelNumber - 1;
    *CollectionManager::IsPlayingCollectionBox = true;
    *CollectionManager::IsPlayingGoldPacket = isGoldenPart;
    StartLoop();
  }
};

TEST_F(LevelReplayTest, AReplayLeavesTheRecordOfTheSameLocationInProgressAlone) {
  // The farm is begun, and its own level is replayed: the two share the farm's key.
  SaveFarm({true, false, false});
  // Kept as raw text, so that any rewrite of the record shows, even one that changes a single
  // flag.
  const std::string record = Store::GetString(kFarmRecord);
  StartReplay(1, false);
  const Ref<Level> level = CurrentLevel();
  ASSERT_EQ(level->GetLocationChunk()->LocationKey(), "farm");
  // Built from a closed box, whatever the record of the level in progress holds.
  EXPECT_EQ(level->CompletedChunksCount(), 0);
  // The record has one part built, yet all three are still to build: the replay did not read it.
  EXPECT_EQ(level->NotCompletedChunksByObjects().size(), 3u);
  EXPECT_EQ(level->CurrentLevelState(), LevelState::Shelf);
  EXPECT_FALSE(level->IsChunkCollectedFirstTime()) << "the collection brings the box itself";

  // Stands in for cutting the box open, which would otherwise have to be played before a packet
  // can be chosen.
  level->GetLocationChunk()->BoxOpened();
  level->SetCurrentLevelState(LevelState::ChoosePacket);
  for (int part = 0; part < 3; ++part) {
    BuildPart();
    ConnectPart();
    // Checked after each part, as a save in the middle could be hidden by a later clearing of the
    // record.
    EXPECT_EQ(Store::GetString(kFarmRecord), record) << "after part " << part + 1;
  }
  EXPECT_THAT(told, Contains("ended 50 whole"));
  EXPECT_EQ(Store::GetString(kFarmRecord), record);
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0) << "a replay moves no counter";
  EXPECT_EQ(Level::OwedRankSteps(), 0) << "nor any rank";
}

TEST_F(LevelReplayTest, AnEarlierReplayQuitHalfWayLeavesNothingToResume) {
  StartReplay(1, false);
  CurrentLevel()->GetLocationChunk()->BoxOpened();
  CurrentLevel()->SetCurrentLevelState(LevelState::ChoosePacket);
  BuildPart();
  ConnectPart();
  // Only one of three parts is built here, so a replay that saved its progress would have
  // something to resume.
  Relaunch();
  *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding = false;
  StartReplay(1, false);
  EXPECT_EQ(CurrentLevel()->CompletedChunksCount(), 0);
  EXPECT_EQ(CurrentLevel()->CurrentLevelState(), LevelState::Shelf);
  EXPECT_TRUE(Store::GetString(kFarmRecord).empty());
}

TEST_F(LevelReplayTest, AGoldenPartIsBuiltOnTheFinishedLocationAndReceivedForTheSelectedLevel) {
  // With five levels completed the player's own level is 6, which keeps it apart from the replayed
  // level 3.
  ProgressManager::SetLastCompletedLevel(5);
  StartReplay(3, true);
  const Ref<Level> level = CurrentLevel();
  ASSERT_EQ(level->GetLocationChunk()->LocationKey(), "park");
  // The three ordinary parts count as built from the start, which leaves only the golden one to
  // play.
  EXPECT_EQ(level->CompletedChunksCount(), 3);
  EXPECT_TRUE(level->NotCompletedChunksByObjects().empty());
  EXPECT_EQ(level->PartsPacks().size(), 1u) << "the golden packet alone";
  EXPECT_FALSE(Level::IsGoldenPack()) << "it is not offered: the video was watched";

  level->GetLocationChunk()->BoxOpened();
  level->SetCurrentLevelState(LevelState::ChoosePacket);
  BuildPart();
  ConnectPart();
  EXPECT_TRUE(LocationChunkHelper::IsGoldPacketCompleted(3));
  // Level 6 is the one in progress; crediting the packet to it instead of the selected level would
  // show here.
  EXPECT_FALSE(LocationChunkHelper::IsGoldPacketCompleted(6));
  EXPECT_THAT(told, Contains("ended 50 whole"));
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 5);
}

TEST_F(LevelReplayTest, TheFlyBackTakesItsLocationAlongAndTheNextLevelIsNoGoldenReplay) {
  ProgressManager::SetLastCompletedLevel(5);
  Instantiate(Template<>::Load("shelves/shelves"));
  CameraController::Instance();
  StartReplay(3, true);
  Level& replay = *CurrentLevel();
  replay.GetLocationChunk()->BoxOpened();
  replay.SetCurrentLevelState(LevelState::ChoosePacket);
  BuildPart();
  ConnectPart();
  // Long enough for the level to tell its exit, which comes about three seconds after the last
  // part is pressed in.
  Run(3.5f);
  // Fetched before the claim, because the claim leads to new levels and CurrentLevel would then
  // give another location.
  const Ref<LocationChunk> replayed = replay.GetLocationChunk();
  GameManager::Instance()->EndLevelWindow_OnClaimClicked(WindowType::WinScreen, 50);
  Run(0.4f);

  // The level built for the fly-back ends the replay at once and is replaced.
  const Ref<Level> between = CurrentLevel();
  ASSERT_TRUE(between);
  EXPECT_FALSE(*CollectionManager::IsPlayingCollectionBox);
  EXPECT_FALSE(*CollectionManager::IsPlayingGoldPacket);
  const Ref<LocationChunk> copy = between->GetLocationChunk();
  Run(0.4f);
  // A Ref turns false when its object is destroyed, so these two lines tell the copy that went
  // from the park that stayed.
  EXPECT_FALSE(copy) << "its copy of the park would stay on the table";
  EXPECT_TRUE(replayed) << "the replayed park flies to its shelf place";
  const Ref<Level> next = CurrentLevel();
  ASSERT_NE(next, between);
  // Five levels are completed, so play goes on with 6 and not with 4, the one after the replayed
  // level.
  EXPECT_EQ(next->object->name, "Level 6");
  EXPECT_FALSE(Level::IsGoldenPack());
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 5);
}

TEST_F(LevelReplayTest, AReplayOfAWholeLevelLeavesItsGoldenPartOut) {
  StartReplay(3, false);
  const Ref<Level> level = CurrentLevel();
  ASSERT_EQ(level->GetLocationChunk()->LocationKey(), "park");
  // The park has a golden part as well, but a whole replay offers just the three ordinary packets.
  EXPECT_EQ(level->PartsPacks().size(), 3u);
  EXPECT_FALSE(level->GetLocationChunk()->IsVipChunkAvailable());
}

}  // namespace
}  // namespace toyshelf
