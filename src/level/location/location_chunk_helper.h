#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "level/location/saved_location_info.h"

namespace toyshelf {

class Chunk;
class Sticker;
struct ChunkByObject;

/// Every saved record about locations, in the store: each location's progress as JSON under its
/// key, the locations whose idle animation is unlocked, and the levels whose golden packet was
/// built, and where each sticker is stuck. The two lists are read once and then kept until
/// `ForgetCachedLists`.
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
  /// Has the two lists read again from the store when next asked, as after a wipe of the save.
  static void ForgetCachedLists();
  static void SetLevelsNumbersWithCompletedGoldPackets(const std::string& text);

  /// The key of the sticker of that index among the location's stickers, saved for that level.
  static std::string StickerKey(int levelIndex, int stickerIndex);
  /// Saves each of `currentStickers`, under its index in `createdStickers`: where it is stuck on
  /// the model of `chunk`, just built from `chunkPrefab`, or the empty text when it is not stuck.
  /// The part is found by its template in `chunkByObjects`, and the piece by its slot, so that a
  /// sticker on a piece that took an interchangeable one's place comes back to that place.
  static void SaveStickerOnChunk(const std::vector<Ref<Sticker>>& createdStickers,
                                 const std::vector<Ref<Sticker>>& currentStickers,
                                 const std::vector<ChunkByObject>& chunkByObjects, int levelIndex,
                                 Chunk& chunk, const Template<Chunk>& chunkPrefab);
  /// Sticks each of `stickers` that has a saved record onto its piece of the models in
  /// `chunkByObjects`; gives those with a whole record, also those whose part or piece is not
  /// there.
  static std::vector<Ref<Sticker>> CreateStickerOnChunk(
      const std::vector<Ref<Sticker>>& stickers, const std::vector<ChunkByObject>& chunkByObjects,
      int levelIndex);

 private:
  static std::vector<int>& CheckLevelSequence();
  static std::vector<std::string>& CheckLevelAnimations();
};

}  // namespace toyshelf
