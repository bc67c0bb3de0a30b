/*
 * Checks how a location's progress is kept in the store: as one JSON record for each location and
 * as joined lists for unlocked animations and golden packets. The tests write through the helper
 * or straight into the store, then read back, in places after a relaunch, to show that the values
 * come from what was saved.
 */
#include "level/location/location_chunk_helper.h"

#include <gmock/gmock.h>

#include "engine/host/store.h"
#include "level/support/saved_app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

using LocationChunkHelperTest = SavedAppTest;

constexpr const char* kFarmKey = "saved_location_chunk_info_farm";

TEST_F(LocationChunkHelperTest, RecordsAreSavedAsTheirJsonAndReadBack) {
  // Nothing is saved yet, so the 3 passed in decides how many unbuilt parts the new record has.
  SavedLocationInfo info = LocationChunkHelper::GetSavedLocationInfo("farm", 3);
  EXPECT_THAT(info.isCompletedChunks, ElementsAre(false, false, false));
  info.isCompletedChunks[0] = true;
  LocationChunkHelper::SaveLocationInfo("farm", info);
  // The exact text is compared, since records saved by players must stay readable; a renamed or
  // reordered field fails here.
  EXPECT_EQ(Store::GetString(kFarmKey),
            R"({"isAnimationUnlocked":false,"isCompletedChunks":[true,false,false],)"
            R"("isVipCompletedChunks":[false]})");
  EXPECT_TRUE(LocationChunkHelper::IsLevelHasSavedValue("farm"));

  Relaunch();
  const SavedLocationInfo read = LocationChunkHelper::GetSavedLocationInfo("farm", 3);
  EXPECT_THAT(read.isCompletedChunks, ElementsAre(true, false, false));
  EXPECT_FALSE(read.isAnimationUnlocked);
}

TEST_F(LocationChunkHelperTest, ARecordThatDoesNotFitIsClearedAndAFreshOneGiven) {
  // Four flags for three parts, text that is no JSON, and JSON of another shape all have to end
  // the same way.
  for (const char* saved :
       {R"({"isAnimationUnlocked":true,"isCompletedChunks":[true,true,false,true]})", "{not json",
        "[1,2,3]", ""}) {
    SCOPED_TRACE(saved);
    Store::SetString(kFarmKey, saved);
    const SavedLocationInfo info = LocationChunkHelper::GetSavedLocationInfo("farm", 3);
    EXPECT_THAT(info.isCompletedChunks, ElementsAre(false, false, false));
    // The first record had this flag true, so a record that does not fit is dropped whole and not
    // partly kept.
    EXPECT_FALSE(info.isAnimationUnlocked);
    // The key itself stays, so HasKey alone cannot tell whether a location has a record;
    // IsLevelHasSavedValue can.
    EXPECT_TRUE(Store::HasKey(kFarmKey));
    EXPECT_EQ(Store::GetString(kFarmKey), "");
    EXPECT_FALSE(LocationChunkHelper::IsLevelHasSavedValue("farm"));
  }
}

TEST_F(LocationChunkHelperTest, UnlockedAnimationsAndGoldenPacketsAreListsJoinedBySemicolons) {
  LocationChunkHelper::AnimationUnlocked("farm");
  EXPECT_EQ(Store::GetString("saved_location_keys_with_animations"), "farm");
  LocationChunkHelper::AnimationUnlocked("lighthouse");
  EXPECT_EQ(Store::GetString("saved_location_keys_with_animations"), "farm;lighthouse");
  LocationChunkHelper::VipPacketCompleted(7);
  LocationChunkHelper::VipPacketCompleted(12);
  EXPECT_EQ(LocationChunkHelper::LevelsNumbersWithCompletedGoldPackets(), "7;12");

  Relaunch();
  EXPECT_TRUE(LocationChunkHelper::IsAnimationUnlocked("lighthouse"));
  EXPECT_FALSE(LocationChunkHelper::IsAnimationUnlocked("park"));
  EXPECT_TRUE(LocationChunkHelper::IsGoldPacketCompleted(12));
  // 8 is in neither 7 nor 12, so it must not be found.
  EXPECT_FALSE(LocationChunkHelper::IsGoldPacketCompleted(8));
}

TEST_F(LocationChunkHelperTest, AGoldenPacketEntryThatDoesNotReadIsSkippedAndTheRestKept) {
  Store::SetString("levels_number_with_completed_gold_packets", "3;x7;9");
  EXPECT_TRUE(LocationChunkHelper::IsGoldPacketCompleted(3));
  EXPECT_TRUE(LocationChunkHelper::IsGoldPacketCompleted(9));
  // The entry x7 must be read neither as 0, a usual result of a failed conversion, nor as 7.
  EXPECT_FALSE(LocationChunkHelper::IsGoldPacketCompleted(0));
  EXPECT_FALSE(LocationChunkHelper::IsGoldPacketCompleted(7));
}

}  // namespace
}  // namespace toyshelf
