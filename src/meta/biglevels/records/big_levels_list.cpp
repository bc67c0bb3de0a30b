/*
 * Works out which packet of a big level comes next and what it costs, from three sources: the
 * authored settings, a cache of built parts, and the storage's live record of held packets. `Init`
 * fills the cache and `UpdateSavedLevelInfo` refreshes one entry after its location record has
 * changed. Until `Init` has run, `GetPacketsInfos` counts no built parts.
 */
#include "meta/biglevels/records/big_levels_list.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/object_part.h"
#include "meta/biglevels/records/big_level_storage.h"

namespace toyshelf {

REGISTER_ASSET(BigLevelsList);

namespace {

constexpr std::string_view kResourcesFolder = "Assets/Resources/";

AppLocal<std::shared_ptr<BigLevelsList>> list;

}  // namespace

void BigLevelSettings::Describe(Fields& fields) {
  fields("bigLevelPath", bigLevelPath)("localizationKey", localizationKey);
  fields("isBigLevelAnimationAvailable", isBigLevelAnimationAvailable);
  fields("bigLevelKey", bigLevelKey)("packetsCount", packetsCount);
  fields("packetMaterial", packetMaterial)("packetSprite", packetSprite);
  fields("iconSprite", iconSprite)("packetForOfferSprite", packetForOfferSprite);
  fields("iconForOfferSprite", iconForOfferSprite)("rankIndexForOpen", rankIndexForOpen);
  fields("coinsCountOnWin", coinsCountOnWin)("packetPricesSettings", packetPricesSettings);
  fields("id", id);
}

std::string BigLevelSettings::ResourcePath() const {
  std::string path = bigLevelPath;
  if (path.starts_with(kResourcesFolder)) path.erase(0, kResourcesFolder.size());
  const size_t dot = path.rfind('.');
  // A dot starts an extension only when no slash follows it: "a/b.ext" becomes "a/b", while
  // "a.b/c" keeps its dotted folder.
  if (dot != std::string::npos && path.find('/', dot) == std::string::npos) path.erase(dot);
  return path;
}

std::shared_ptr<BigLevelsList> BigLevelsList::Instance() {
  // Without the file the pointer stays null, and the next call tries the load again.
  if (!*list) *list = Assets::Load<BigLevelsList>(RESOURCE_PATH);
  return *list;
}

void BigLevelsList::Init() {
  const std::shared_ptr<BigLevelsList> instance = Instance();
  if (!instance) return;
  instance->savedLevelInfoByKey.clear();
  for (const BigLevelSettings& settings : instance->bigLevelsSettings) {
    instance->savedLevelInfoByKey[settings.bigLevelKey] = {
        LocationChunkHelper::GetSavedLocationInfo(settings.bigLevelKey, settings.packetsCount),
        settings.packetsCount};
  }
}

// The pointer leads into `bigLevelsSettings`, so it must not be kept across a change to that
// vector.
const BigLevelSettings* BigLevelsList::SettingsByKey(const std::string& key) const {
  const auto found = std::ranges::find(bigLevelsSettings, key, &BigLevelSettings::bigLevelKey);
  return found == bigLevelsSettings.end() ? nullptr : &*found;
}

void BigLevelsList::GetPacketsInfos(const std::string& bigLevelKey, int& nextPacketNumber,
                                    int& packetsCount) const {
  const auto found = savedLevelInfoByKey.find(bigLevelKey);
  if (found == savedLevelInfoByKey.end()) {
    // Not cached: numbered from its settings as a big level with nothing built.
    const BigLevelSettings* settings = SettingsByKey(bigLevelKey);
    packetsCount = settings ? settings->packetsCount : 0;
    nextPacketNumber = BigLevelStorage::SavedInfoByKey(bigLevelKey).boughtPacketsCount + 1;
    return;
  }
  packetsCount = found->second.packetsCount;
  const std::vector<bool>& built = found->second.savedLocationInfo.isCompletedChunks;
  // With 3 parts built and 2 packets held the next packet is number 6. Of 6 packets that is the
  // last one; a seventh number would mean that none is left.
  nextPacketNumber = static_cast<int>(std::ranges::count(built, true)) +
                     BigLevelStorage::SavedInfoByKey(bigLevelKey).boughtPacketsCount + 1;
}

int BigLevelsList::GetPriceByPacketNumberAndKey(const std::string& key, int packetNumber) const {
  const BigLevelSettings* settings = SettingsByKey(key);
  return settings ? settings->packetPricesSettings.PriceFor(packetNumber) : 0;
}

void BigLevelsList::UpdateSavedLevelInfo(const std::string& key) {
  const auto found = savedLevelInfoByKey.find(key);
  // A key that is not cached is left out rather than added, since its number of packets is known
  // from the cached entry alone.
  if (found != savedLevelInfoByKey.end()) {
    found->second.savedLocationInfo =
        LocationChunkHelper::GetSavedLocationInfo(key, found->second.packetsCount);
  }
  Assets::ReleaseUnused();
}

void BigLevelsList::UnlockAnimation(const std::string& key) {
  const auto found = savedLevelInfoByKey.find(key);
  // `UpdateSavedLevelInfo` replaces the whole record, so this flag outlives a refresh only if the
  // saved record carries it too.
  if (found != savedLevelInfoByKey.end())
    found->second.savedLocationInfo.isAnimationUnlocked = true;
}

int BigLevelsList::GetNotOpenPacketCount(const std::string& key) const {
  // Reads the store and not the shared record: a packet added without `SaveInfoByKey` is missing
  // here although `GetPacketsInfos` already counts it.
  return BigLevelStorage::GetSavedInfo(key).BoughtPacketsCount();
}

void BigLevelsList::FillBigLevelKeys() {
  for (BigLevelSettings& settings : bigLevelsSettings) {
    const Template<LocationChunk> location = Template<LocationChunk>::Load(settings.ResourcePath());
    if (!location) {
      LogWarning("the big level {} has no location template", settings.bigLevelPath);
      // The entry keeps the key and the packet count it had before.
      continue;
    }
    settings.bigLevelKey = location->LocationKey();
    settings.packetsCount = static_cast<int>(location->ChunksByObjects().size());
  }
  Assets::ReleaseUnused();
}

}  // namespace toyshelf
