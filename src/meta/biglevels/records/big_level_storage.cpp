/*
 * Puts an in-memory map of records in front of the store and fills it on demand. `SavedInfoByKey`
 * reads a key once and hands out a reference into the map, callers change that object, and
 * `SaveInfoByKey` writes it back as JSON. `GetSavedInfo` goes past the map, so it does not see a
 * change that has not been saved yet.
 */
#include "meta/biglevels/records/big_level_storage.h"

#include <map>
#include <optional>

#include "engine/assets/json.h"
#include "engine/core/app_local.h"
#include "engine/host/store.h"
#include "meta/biglevels/records/big_levels_list.h"

namespace toyshelf {
namespace {

AppLocal<std::map<std::string, BigLevelSavedInfo>> bigLevelSavedInfosByKey;

}  // namespace

void BigLevelStorage::LoadAllInfo(const BigLevelsList& bigLevelsList) {
  // Records already handed out stay the ones in use, so a later load cannot undo their changes.
  for (const BigLevelSettings& settings : bigLevelsList.BigLevelsSettings()) {
    SavedInfoByKey(settings.bigLevelKey);
  }
}

BigLevelSavedInfo BigLevelStorage::GetSavedInfo(const std::string& key) {
  const std::string text = Store::GetString(SAVED_BIG_LEVELS_PREFIX_KEY + key);
  if (!text.empty()) {
    if (const std::optional<BigLevelSavedInfo> info = FromJson<BigLevelSavedInfo>(text)) {
      return *info;
    }
  }
  return {.bigLevelKey = key, .boughtPacketsCount = 0};
}

BigLevelSavedInfo& BigLevelStorage::SavedInfoByKey(const std::string& key) {
  auto found = bigLevelSavedInfosByKey->find(key);
  if (found == bigLevelSavedInfosByKey->end()) {
    // Adding to a std::map moves no existing entry, so references handed out for other keys stay
    // valid.
    found = bigLevelSavedInfosByKey->emplace(key, GetSavedInfo(key)).first;
  }
  return found->second;
}

void BigLevelStorage::SaveInfoByKey(const std::string& key) {
  const BigLevelSavedInfo& info = SavedInfoByKey(key);
  Store::SetString(SAVED_BIG_LEVELS_PREFIX_KEY + info.bigLevelKey, ToJson(info));
}

void BigLevelStorage::ReloadRecords() {
  // Assigning into the existing entries lets holders of a reference see the reloaded values;
  // changes not saved before this are lost.
  for (auto& [key, info] : *bigLevelSavedInfosByKey) info = GetSavedInfo(key);
}

}  // namespace toyshelf
