#include "shell/progress/progress_manager.h"

#include <algorithm>

#include "engine/host/store.h"

namespace toyshelf {

// A count below zero can only come from a damaged save; it is read as none.
int ProgressManager::LastCompletedLevel() {
  return std::max(0, Store::GetInt(LAST_COMPLETED_LEVEL_KEY));
}

void ProgressManager::SetLastCompletedLevel(int level) {
  Store::SetInt(LAST_COMPLETED_LEVEL_KEY, level);
}

int ProgressManager::CoinsCount() { return std::max(0, Store::GetInt(COINS_COUNT_KEY)); }

void ProgressManager::SetCoinsCount(int coins) {
  Store::SetInt(COINS_COUNT_KEY, coins);
  OnCoinsCountChanged(coins);
}

}  // namespace toyshelf
