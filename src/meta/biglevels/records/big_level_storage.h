#pragma once

#include <string>

#include "meta/biglevels/records/big_level_saved_info.h"

namespace toyshelf {

class BigLevelsList;

/// The saved records of the big levels' held packets, one key of the store each. While the game
/// runs there is one record object per key, the storage's: every reader and writer changes that
/// one and then saves it with `SaveInfoByKey`.
class BigLevelStorage {
 public:
  static constexpr const char* SAVED_BIG_LEVELS_PREFIX_KEY = "saved_big_level_";

  /// Reads the record of every big level of the list that the storage does not hold yet.
  static void LoadAllInfo(const BigLevelsList& bigLevelsList);
  /// The record stored under the key; a fresh one {key, 0}, not written, when it is missing or
  /// does not read.
  static BigLevelSavedInfo GetSavedInfo(const std::string& key);
  /// The storage's record of the key, read from the store the first time it is asked for.
  static BigLevelSavedInfo& SavedInfoByKey(const std::string& key);
  /// Writes the storage's record of the key under its own `bigLevelKey`.
  static void SaveInfoByKey(const std::string& key);
  /// Reads every record it holds again from the store, in place, as after a wipe of the save.
  static void ReloadRecords();
};

}  // namespace toyshelf
