#pragma once

#include "engine/core/event.h"

namespace toyshelf {

/// The two saved numbers that the whole game reads: how far the player has come and what they
/// hold. Level numbers count from 1, so the next level is `LastCompletedLevel() + 1`.
struct ProgressManager {
  static constexpr const char* LAST_COMPLETED_LEVEL_KEY = "last_completed_level";
  static constexpr const char* COINS_COUNT_KEY = "coins_count";

  static int LastCompletedLevel();
  static void SetLastCompletedLevel(int level);

  static int CoinsCount();
  /// Raises `OnCoinsCountChanged` even when the count stays the same.
  static void SetCoinsCount(int coins);

  /// With the new count.
  static inline Event<int> OnCoinsCountChanged;
};

}  // namespace toyshelf
