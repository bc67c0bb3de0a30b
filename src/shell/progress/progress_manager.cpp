#include "shell/progress/progress_manager.h"

#include "engine/host/store.h"

namespace toyshelf {

int ProgressManager::LastCompletedLevel() { return Store::GetInt(LAST_COMPLETED_LEVEL_KEY); }

void ProgressManager::SetLastCompletedLevel(int level) {
  Store::SetInt(LAST_COMPLETED_LEVEL_KEY, level);
}

int ProgressManager::CoinsCount() { return Store::GetInt(COINS_COUNT_KEY); }

void ProgressManager::SetCoinsCount(int coins) {
  Store::SetInt(COINS_COUNT_KEY, coins);
  OnCoinsCountChanged(coins);
}

}  // namespace toyshelf
