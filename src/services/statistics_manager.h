#pragma once

#include <cstdint>
#include <string>

namespace toyshelf {

/// Remembers moments in the store, as Unix seconds in text under keys of the caller's.
struct StatisticsManager {
  static void SaveCurrentTime(const std::string& key);
  /// -1 when nothing was saved under `key`, 0 when what was saved is no number.
  static int64_t GetTime(const std::string& key);
};

}  // namespace toyshelf
