/*
 * Keeps a running debt in the store: each change starts from the clamped stored amount, and a
 * negative argument counts as 0.
 */
#include "shell/level_loop/unclaimed_reward.h"

#include <algorithm>

#include "engine/host/store.h"

namespace toyshelf {

int UnclaimedReward::Amount() { return std::max(0, Store::GetInt(UNCLAIMED_REWARD_KEY)); }

void UnclaimedReward::Mark(int coins) {
  Store::SetInt(UNCLAIMED_REWARD_KEY, Amount() + std::max(0, coins));
}

void UnclaimedReward::Paid(int coins) {
  // Paying 50 against 30 owed leaves 0, so an overpayment does not carry into the next reward.
  Store::SetInt(UNCLAIMED_REWARD_KEY, std::max(0, Amount() - std::max(0, coins)));
}

}  // namespace toyshelf
