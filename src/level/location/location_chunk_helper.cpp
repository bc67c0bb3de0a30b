/*
 * Keeps location progress, two unlock lists and sticker poses as text records in Store, and turns
 * them back into objects. Location progress goes through ToJson and FromJson, while the lists and
 * sticker records are fields joined by semicolons that Split takes apart. Each list is read from
 * the store on first use into an app-wide cache, and a newly unlocked entry is added to both the
 * stored text and the cache. SaveStickerOnChunk writes a pose relative to the model piece under
 * the sticker, and CreateStickerOnChunk reads the same eleven fields to hang it there again.
 */
#include "level/location/location_chunk_helper.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/json.h"
#include "engine/core/app_local.h"
#include "engine/host/store.h"
#include "level/location/chunk_by_object.h"
#include "level/location/piece_slots.h"
#include "level/model/chunk.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

// No value means that the list has not been read yet, which differs from a list that was read and
// held nothing.
AppLocal<std::optional<std::vector<std::string>>> levelKeysWithAnimation;
AppLocal<std::optional<std::vector<int>>> levelsWithCompletedGoldPackets;

std::string InfoKey(const std::string& key) {
  return LocationChunkHelper::SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY + key;
}

// An empty text gives one empty entry, never an empty vector, so callers may look at front()
// without a check. "4;7" gives "4" and "7", and "4;" gives "4" and an empty entry.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end = text.find(separator); end != std::string::npos;
       end = text.find(separator, start)) {
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

/// The list's text with one more entry on the end.
void Append(const char* key, bool hasEntries, const std::string& entry) {
  std::string text = Store::GetString(key);
  if (hasEntries) text += ";";
  Store::SetString(key, text + entry);
}

}  // namespace

SavedLocationInfo LocationChunkHelper::GetSavedLocationInfo(const std::string& key,
                                                            int chunksCount) {
  const std::string text = Store::GetString(InfoKey(key));
  if (!text.empty()) {
    const std::optional<SavedLocationInfo> info = FromJson<SavedLocationInfo>(text);
    // Flags are matched to parts by index, so a record with 4 flags for a location of 5 parts is
    // dropped as a whole rather than padded.
    if (info && static_cast<int>(info->isCompletedChunks.size()) == chunksCount) return *info;
  }
  ClearSavedLocationInfo(key);
  return SavedLocationInfo::Fresh(chunksCount);
}

void LocationChunkHelper::SaveLocationInfo(const std::string& key, const SavedLocationInfo& info) {
  Store::SetString(InfoKey(key), ToJson(info));
}

void LocationChunkHelper::ClearSavedLocationInfo(const std::string& key) {
  Store::SetString(InfoKey(key), "");
}

bool LocationChunkHelper::IsLevelHasSavedValue(const std::string& key) {
  return !Store::GetString(InfoKey(key)).empty();
}

bool LocationChunkHelper::IsAnimationUnlocked(const std::string& key) {
  // Both calls return a reference to the same cached vector, which is what lets the iterator from
  // find be compared with end().
  return (std::ranges::find(CheckLevelAnimations(), key) != CheckLevelAnimations().end());
}

void LocationChunkHelper::AnimationUnlocked(const std::string& locationKey) {
  // The cache is taken before the store is written: a first read after Append would already hold
  // the new key, and push_back would then add it a second time.
  std::vector<std::string>& keys = CheckLevelAnimations();
  Append(SAVED_LOCATION_KEYS_WITH_ANIMATIONS_KEY, !keys.empty(), locationKey);
  keys.push_back(locationKey);
}

bool LocationChunkHelper::IsGoldPacketCompleted(int levelNumber) {
  return (std::ranges::find(CheckLevelSequence(), levelNumber) != CheckLevelSequence().end());
}

void LocationChunkHelper::VipPacketCompleted(int levelNumber) {
  // The order matters as in AnimationUnlocked: the list is loaded first, then the text and the
  // cache each gain the number once.
  std::vector<int>& levels = CheckLevelSequence();
  Append(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY, !levels.empty(),
         std::to_string(levelNumber));
  levels.push_back(levelNumber);
}

void LocationChunkHelper::ForgetCachedLists() {
  levelKeysWithAnimation->reset();
  levelsWithCompletedGoldPackets->reset();
}

std::string LocationChunkHelper::LevelsNumbersWithCompletedGoldPackets() {
  return Store::GetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY);
}

// Writes the stored text only. A list that is already cached stays as it was until
// ForgetCachedLists drops it.
void LocationChunkHelper::SetLevelsNumbersWithCompletedGoldPackets(const std::string& text) {
  Store::SetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY, text);
}

std::string LocationChunkHelper::StickerKey(int levelIndex, int stickerIndex) {
  // Level 3 and sticker 2 give "saved_sticker_info;3;2".
  return fmt::format("saved_sticker_info;{};{}", levelIndex, stickerIndex);
}

void LocationChunkHelper::SaveStickerOnChunk(const std::vector<Ref<Sticker>>& createdStickers,
                                             const std::vector<Ref<Sticker>>& currentStickers,
                                             const std::vector<ChunkByObject>& chunkByObjects,
                                             int levelIndex, Chunk& chunk,
                                             const Template<Chunk>& chunkPrefab) {
  const auto part = std::ranges::find_if(
      chunkByObjects, [&](const ChunkByObject& entry) { return entry.chunkPrefab == chunkPrefab; });
  // With -1 the record is still written, but CreateStickerOnChunk finds no part for it and leaves
  // the sticker's pose alone.
  const int partIndex =
      part == chunkByObjects.end() ? -1 : static_cast<int>(part - chunkByObjects.begin());
  for (const Ref<Sticker>& sticker : currentStickers) {
    const auto found = std::ranges::find(createdStickers, sticker);
    if (!sticker || found == createdStickers.end()) continue;
    // The key carries the index in createdStickers, so that list must have the same order as the
    // `stickers` later given to CreateStickerOnChunk.
    const std::string key =
        StickerKey(levelIndex, static_cast<int>(found - createdStickers.begin()));
    const Ref<ObjectPart> piece = sticker->DependedObjectPart();
    if (sticker->GetStickerState() != StickerState::Sticked || !piece || !chunk.objectModel ||
        !chunkPrefab) {
      // The empty text splits into fewer than eleven fields, so a sticker that was taken off is
      // not restored from its earlier record.
      Store::SetString(key, "");
      continue;
    }
    const int slot = PieceSlots::SlotOf(*chunk.objectModel, *chunkPrefab, *piece);
    // The pose under the piece, wherever the sticker hangs now.
    const SceneObject& at = *sticker->object;
    const SceneObject& under = *piece->object;
    // A child's local pose is already relative to the piece. For any other parent the world pose
    // is converted, with scale divided axis by axis: a world scale of 2 on a piece of scale 4 is
    // saved as 0.5.
    const bool isChild = at.Parent() == piece->object;
    const Vec3 position = isChild ? at.LocalPosition() : under.ToLocal(at.Position());
    const Vec3 angles =
        isChild ? at.LocalEulerAngles() : ToEuler(glm::inverse(under.Rotation()) * at.Rotation());
    const Vec3 scale = isChild ? at.LocalScale() : at.WorldScale() / under.WorldScale();
    // Fields 0 and 1 are part and slot, 2 to 4 position, 5 to 7 angles and 8 to 10 scale.
    // CreateStickerOnChunk reads them by these numbers, so both must change together.
    Store::SetString(key, fmt::format("{};{};{};{};{};{};{};{};{};{};{}", partIndex, slot,
                                      position.x, position.y, position.z, angles.x, angles.y,
                                      angles.z, scale.x, scale.y, scale.z));
  }
}

std::vector<Ref<Sticker>> LocationChunkHelper::CreateStickerOnChunk(
    const std::vector<Ref<Sticker>>& stickers, const std::vector<ChunkByObject>& chunkByObjects,
    int levelIndex) {
  std::vector<Ref<Sticker>> restored;
  for (size_t i = 0; i < stickers.size(); ++i) {
    const std::string key = StickerKey(levelIndex, static_cast<int>(i));
    if (!Store::HasKey(key)) continue;
    const std::vector<std::string> values = Split(Store::GetString(key), ';');
    if (values.size() < 11 || !stickers[i]) continue;
    restored.push_back(stickers[i]);
    const int partIndex = Extensions::ToInt(values[0]);
    if (partIndex < 0 || partIndex >= static_cast<int>(chunkByObjects.size())) continue;
    const ChunkByObject& part = chunkByObjects[static_cast<size_t>(partIndex)];
    if (!part.objectModel || !part.chunkPrefab) continue;
    const Ref<ObjectPart> piece =
        PieceSlots::PieceIn(*part.objectModel, *part.chunkPrefab, Extensions::ToInt(values[1]));
    if (!piece) continue;
    const auto number = [&](size_t at) { return Extensions::ToFloat(values[at]); };
    SceneObject& target = *stickers[i]->object;
    // The parent is set first because the saved position, angles and scale are relative to the
    // piece.
    target.SetParent(piece->object, Keep::LocalPose);
    target.SetLocalPosition({number(2), number(3), number(4)});
    target.SetLocalEulerAngles({number(5), number(6), number(7)});
    target.SetLocalScale(Vec3(number(8), number(9), number(10)));
    stickers[i]->SetSticked(piece);
  }
  return restored;
}

std::vector<int>& LocationChunkHelper::CheckLevelSequence() {
  std::optional<std::vector<int>>& levels = *levelsWithCompletedGoldPackets;
  if (!levels) {
    // Marks the list as read even when no entry follows, so an empty save is not parsed again on
    // every call.
    levels.emplace();
    const std::vector<std::string> entries =
        Split(Store::GetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY), ';');
    // One damaged entry must not cost the player the golden parts of every other level.
    if (!entries.front().empty()) {
      for (const std::string& entry : entries) {
        // Entries that are not numbers are left out of the cache: "3;x;5" gives 3 and 5.
        if (const std::optional<int> level = Extensions::TryToInt(entry)) levels->push_back(*level);
      }
    }
  }
  return *levels;
}

std::vector<std::string>& LocationChunkHelper::CheckLevelAnimations() {
  std::optional<std::vector<std::string>>& keys = *levelKeysWithAnimation;
  if (!keys) {
    std::vector<std::string> entries =
        Split(Store::GetString(SAVED_LOCATION_KEYS_WITH_ANIMATIONS_KEY), ';');
    // An empty text must become an empty list; its single empty entry would otherwise count as a
    // key and make the next Append start with a separator.
    keys = entries.front().empty() ? std::vector<std::string>{} : std::move(entries);
  }
  return *keys;
}

}  // namespace toyshelf
