#include "shell/progress/progress_manager.h"

#include <algorithm>

#include "engine/host/store.h"

namespace toyshelf {

namespace {

// Counts beyond these can only come from a damaged save; they are read as the nearest sane one,
// so that the sums made of them cannot overflow.
constexpr int kMostLevels = 1'000'000;
constexpr int kMostCoins = 1'000'000'000;

}  // namespace

int ProgressManager::LastCompletedLevel() {
  return std::clamp(Store::GetInt(LAST_COMPLETED_LEVEL_KEY), 0, kMostLevels);
}

void ProgressManager::SetLastCompletedLevel(int level) {
  Store::SetInt(LAST_COMPLETED_LEVEL_KEY, level);
}

int ProgressManager::CoinsCount() {
  return std::clamp(Store::GetInt(COINS_COUNT_KEY), 0, kMostCoins);
}

void ProgressManager::SetCoinsCount(int coins) {
  Store::SetInt(COINS_COUNT_KEY, coins);
  OnCoinsCountChanged(coins);
}

}  // namespace toyshelf
