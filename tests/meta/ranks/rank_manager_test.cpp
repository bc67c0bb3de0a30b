/*
 * Writes pairs of rank index and progress to RankManager and checks what one AddRank step, or a
 * plain read, makes of them. The pair is stored state shared through static calls, so each case
 * sets both halves with Hold before it acts.
 */
#include "meta/ranks/rank_manager.h"

#include "engine/host/store.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class RankManagerTest : public AppTest {
 protected:
  RankManagerTest() : ranks(RankManager::Instance()) {}

  // Nothing is clamped on writing: the 7 and 40 stored further down are read back unchanged.
  void Hold(int index, int progress) {
    RankManager::SetRankIndex(index);
    RankManager::SetRankProgress(progress);
  }

  Ref<RankManager> ranks;
};

TEST_F(RankManagerTest, EachStepAddsTheRankShareOrWhatIsGiven) {
  // An added value of -1 asks for the rank's own share, which is 25, 33 or 50 for index 0, 1 or 2.
  // In the third case 90 + 30 = 120 passes 100, so index 1 starts at 0 and the 20 is lost.
  struct Case {
    int index, progress, added;
    int index2, progress2, lastAdded;
    bool isRankUp;
  };
  // Floored shares, a move up that drops the overflow, a video's 30, and the last rank's overflow.
  const std::vector<Case> cases = {
      {0, 0, -1, 0, 25, 25, false}, {1, 0, -1, 1, 33, 33, false},   {0, 90, 30, 1, 0, 30, true},
      {0, 75, -1, 1, 0, 25, true},  {2, 80, -1, 2, 130, 50, false}, {2, 130, -1, 2, 180, 50, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.index << " " << each.progress << " " << each.added);
    Hold(each.index, each.progress);
    ranks->AddRank(each.added);
    EXPECT_EQ(RankManager::RankIndex(), each.index2);
    EXPECT_EQ(RankManager::RankProgress(), each.progress2);
    EXPECT_EQ(ranks->LastProgressValue(), each.progress);
    EXPECT_EQ(ranks->LastAddedProgress(), each.lastAdded);
    EXPECT_EQ(ranks->IsRankUp(), each.isRankUp);
    EXPECT_EQ(ranks->CurrentRankInfo().rankName, RankManager::RankByIndex(each.index2).rankName);
  }
}

TEST_F(RankManagerTest, AFullLastRankHasNoPreviousRankForTheBar) {
  Hold(2, 80);
  ranks->AddRank(-1);
  EXPECT_EQ(ranks->PreviousRankInfo(), nullptr);
  // 10 + 33 = 43 does not move up, so the previous rank is the one held before the step, at this
  // same index.
  Hold(1, 10);
  ranks->AddRank(-1);
  ASSERT_NE(ranks->PreviousRankInfo(), nullptr);
  EXPECT_EQ(ranks->PreviousRankInfo()->rankName, "rank_apprentice");
}

TEST_F(RankManagerTest, StoredValuesOutsideTheTableReadAsTheNearestRank) {
  int progress = 0;
  int index = 0;
  Hold(7, 40);
  EXPECT_EQ(ranks->GetCurrentRankInfo(progress, index).rankName, "rank_legend");
  // The returned rank is the nearest in the table, but the index handed out is the raw stored one.
  EXPECT_EQ(index, 7);
  EXPECT_EQ(progress, 40);
  // A full bar written on a rank that has a successor moves up as it is read.
  Hold(0, 100);
  EXPECT_EQ(ranks->GetCurrentRankInfo(progress, index).rankName, "rank_apprentice");
  // The index handed out is the one from before the move, while the stored index is already 1.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(progress, 0);
  EXPECT_EQ(RankManager::RankIndex(), 1);
  // The last rank stays full.
  Hold(2, 120);
  EXPECT_EQ(ranks->GetCurrentRankInfo(progress, index).rankName, "rank_legend");
  EXPECT_EQ(progress, 120);
}

}  // namespace
}  // namespace toyshelf
