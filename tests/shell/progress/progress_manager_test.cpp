/*
 * Checks the saved level and coin counts, both through the progress manager and straight in the
 * store under their keys. Values are read from the store at each call, so a test may plant one
 * there and see what the manager makes of it.
 */
#include "shell/progress/progress_manager.h"

#include <limits>

#include "engine/host/store.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

class ProgressManagerTest : public AppTest {};

TEST_F(ProgressManagerTest, StartsFromNothing) {
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0);
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
}

TEST_F(ProgressManagerTest, SavesTheLevelAndTheCoins) {
  ProgressManager::SetLastCompletedLevel(7);
  ProgressManager::SetCoinsCount(120);
  EXPECT_EQ(Store::GetInt("last_completed_level"), 7);
  EXPECT_EQ(Store::GetInt("coins_count"), 120);
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 7);
}

TEST_F(ProgressManagerTest, ReadsAbsurdSavedCountsAsTheNearestSaneOnes) {
  Store::SetInt("last_completed_level", -7);
  Store::SetInt("coins_count", -40);
  // Negative counts read as 0.
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0);
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  Store::SetInt("last_completed_level", std::numeric_limits<int>::max());
  Store::SetInt("coins_count", std::numeric_limits<int>::max());
  // The largest int must be read as something smaller, leaving room to add at least 101 to the
  // level and 1,000,000 to the coins without overflowing.
  EXPECT_LT(ProgressManager::LastCompletedLevel() + 100,
            ProgressManager::LastCompletedLevel() + 101);
  EXPECT_GT(ProgressManager::CoinsCount() + 1'000'000, ProgressManager::CoinsCount());
}

TEST_F(ProgressManagerTest, TellsOfEveryCoinCountWrittenEvenAnUnchangedOne) {
  std::vector<int> heard;
  ProgressManager::OnCoinsCountChanged.Subscribe(&listener,
                                                 [&](int coins) { heard.push_back(coins); });
  // The second write changes nothing and is still announced, so listeners must cope with hearing
  // the same count twice.
  ProgressManager::SetCoinsCount(50);
  ProgressManager::SetCoinsCount(50);
  EXPECT_THAT(heard, ElementsAre(50, 50));
}

}  // namespace
}  // namespace toyshelf
