#pragma once

#include <string>
#include <vector>

#include "level/location/saved_location_info.h"

namespace toyshelf {

/// Every saved record about locations, in the store: each location's progress as JSON under its
/// key, the locations whose idle animation is unlocked, and the levels whose golden packet was
/// built. The two lists are read once a run and then kept; neither is ever cleared.
class LocationChunkHelper {
 public:
  static constexpr const char* SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY = "saved_location_chunk_info_";
  static constexpr const char* SAVED_LOCATION_KEYS_WITH_ANIMATIONS_KEY =
      "saved_location_keys_with_animations";
  static constexpr const char* LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY =
      "levels_number_with_completed_gold_packets";
  static constexpr const char* SAVED_STICKER_INFO_KEY = "saved_sticker_info";

  /// The saved record of a location of `chunksCount` parts. One that is missing, empty, does not
  /// read or counts other parts is cleared, and a fresh record, not saved, comes back.
  static SavedLocationInfo GetSavedLocationInfo(const std::string& key, int chunksCount);
  static void SaveLocationInfo(const std::string& key, const SavedLocationInfo& info);
  /// Writes the empty text, so the location counts as new.
  static void ClearSavedLocationInfo(const std::string& key);
  static bool IsLevelHasSavedValue(const std::string& key);

  static bool IsAnimationUnlocked(const std::string& key);
  /// Adds the key to the saved list, even when it is there already.
  static void AnimationUnlocked(const std::string& locationKey);

  static bool IsGoldPacketCompleted(int levelNumber);
  static void VipPacketCompleted(int levelNumber);
  static std::string LevelsNumbersWithCompletedGoldPackets();
  static void SetLevelsNumbersWithCompletedGoldPackets(const std::string& text);

 private:
  static std::vector<int>& CheckLevelSequence();
  static std::vector<std::string>& CheckLevelAnimations();
};

}  // namespace toyshelf
