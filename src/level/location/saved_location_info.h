#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace toyshelf {

/// What is saved of one location: which of its parts are built, and whether its idle animation is
/// unlocked. Saved as JSON with the members in this order.
struct SavedLocationInfo {
  bool isAnimationUnlocked = false;
  /// One flag a part, in the location's part order.
  std::vector<bool> isCompletedChunks;
  /// Written as one false flag and never read.
  std::vector<bool> isVipCompletedChunks{false};

  /// A location of `chunksCount` parts that has nothing built.
  static SavedLocationInfo Fresh(int chunksCount) {
    SavedLocationInfo info;
    info.isCompletedChunks.assign(static_cast<size_t>(chunksCount), false);
    return info;
  }

  void Describe(Fields& fields) {
    fields("isAnimationUnlocked", isAnimationUnlocked)("isCompletedChunks", isCompletedChunks);
    fields("isVipCompletedChunks", isVipCompletedChunks);
  }
};

}  // namespace toyshelf
