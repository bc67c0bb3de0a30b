#include "level/location/location_chunk_helper.h"

#include <algorithm>
#include <optional>

#include "engine/assets/json.h"
#include "engine/core/app_local.h"
#include "engine/host/store.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

AppLocal<std::optional<std::vector<std::string>>> levelKeysWithAnimation;
AppLocal<std::optional<std::vector<int>>> levelsWithCompletedGoldPackets;

std::string InfoKey(const std::string& key) {
  return LocationChunkHelper::SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY + key;
}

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
  return (std::ranges::find(CheckLevelAnimations(), key) != CheckLevelAnimations().end());
}

void LocationChunkHelper::AnimationUnlocked(const std::string& locationKey) {
  std::vector<std::string>& keys = CheckLevelAnimations();
  Append(SAVED_LOCATION_KEYS_WITH_ANIMATIONS_KEY, !keys.empty(), locationKey);
  keys.push_back(locationKey);
}

bool LocationChunkHelper::IsGoldPacketCompleted(int levelNumber) {
  return (std::ranges::find(CheckLevelSequence(), levelNumber) != CheckLevelSequence().end());
}

void LocationChunkHelper::VipPacketCompleted(int levelNumber) {
  std::vector<int>& levels = CheckLevelSequence();
  Append(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY, !levels.empty(),
         std::to_string(levelNumber));
  levels.push_back(levelNumber);
}

std::string LocationChunkHelper::LevelsNumbersWithCompletedGoldPackets() {
  return Store::GetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY);
}

void LocationChunkHelper::SetLevelsNumbersWithCompletedGoldPackets(const std::string& text) {
  Store::SetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY, text);
}

std::vector<int>& LocationChunkHelper::CheckLevelSequence() {
  std::optional<std::vector<int>>& levels = *levelsWithCompletedGoldPackets;
  if (!levels) {
    levels.emplace();
    const std::vector<std::string> entries =
        Split(Store::GetString(LEVELS_NUMBERS_WITH_COMPLETED_GOLD_PACKETS_KEY), ';');
    // One damaged entry must not cost the player the golden parts of every other level.
    if (!entries.front().empty()) {
      for (const std::string& entry : entries) {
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
    keys = entries.front().empty() ? std::vector<std::string>{} : std::move(entries);
  }
  return *keys;
}

}  // namespace toyshelf
