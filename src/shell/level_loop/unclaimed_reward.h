#pragma once

namespace toyshelf {

/// The coins of a finished location that the player has not yet received, kept in the store so
/// that quitting between the location's end and the last coin's arrival neither loses nor
/// repeats them. The level marks the amount when a location ends; whoever pays lowers it batch by
/// batch as the coins arrive.
struct UnclaimedReward {
  static constexpr const char* UNCLAIMED_REWARD_KEY = "unclaimed_location_reward";

  /// Coins still owed; 0 when nothing is.
  static int Amount();
  /// A location has ended with this reward, which joins whatever is still owed.
  static void Mark(int coins);
  /// A batch has reached the balance: the amount owed goes down by it, never below 0.
  static void Paid(int coins);
};

}  // namespace toyshelf
