/*
 * Holds a series' figure settings and caches each figure's saved location record by key. The cache
 * fills on the first call that needs it, through Init, and a record is read again one key at a
 * time. Packet and place state is not cached: it goes straight to the device store under names
 * built from the figure's key.
 */
#include "collection/minifigures/minifigures_list.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/render/material.h"
#include "level/location/location_chunk_helper.h"

namespace toyshelf {

REGISTER_ASSET(MinifiguresList);

namespace {

constexpr std::string_view kResourcesFolder = "Assets/Resources/";
/// A figure is a location of one part.
constexpr int kFigureParts = 1;

}  // namespace

void MinifigureSettings::Describe(Fields& fields) {
  fields("path", path)("key", key)("packetMaterial", packetMaterial);
  fields("packetSprite", packetSprite);
}

// Turns an asset path into a resource name: "Assets/Resources/Toys/cat.prefab" gives "Toys/cat". A
// dot with a slash after it belongs to a folder, so "Toys.old/cat" stays whole.
std::string MinifigureSettings::ResourcePath() const {
  std::string resource = path;
  if (resource.starts_with(kResourcesFolder)) resource.erase(0, kResourcesFolder.size());
  const size_t dot = resource.rfind('.');
  if (dot != std::string::npos && resource.find('/', dot) == std::string::npos) {
    resource.erase(dot);
  }
  return resource;
}

bool MinifigureInfo::IsPacketBought() const { return Store::GetInt(key + "_packet_bought") == 1; }

void MinifigureInfo::SetIsPacketBought(bool value) const {
  Store::SetInt(key + "_packet_bought", value ? 1 : 0);
}

// A figure with no stored place gives -1, which is no valid index.
int MinifigureInfo::PlaceIndex() const { return Store::GetInt(key + "_place_index", -1); }

void MinifigureInfo::SetPlaceIndex(int value) const { Store::SetInt(key + "_place_index", value); }

void MinifiguresList::Describe(Fields& fields) {
  fields("minifigureSettings", minifigureSettings)("jsonMinifigureInfo", jsonMinifigureInfo);
  fields("iconSprite", iconSprite);
}

void MinifiguresList::Init() {
  savedLevelInfoByKey.clear();
  for (const MinifigureSettings& settings : minifigureSettings) {
    savedLevelInfoByKey[settings.key] =
        LocationChunkHelper::GetSavedLocationInfo(settings.key, kFigureParts);
  }
  isInitialized = true;
}

const MinifigureSettings* MinifiguresList::GetSettings(const std::string& key) const {
  const auto found = std::ranges::find(minifigureSettings, key, &MinifigureSettings::key);
  return found == minifigureSettings.end() ? nullptr : &*found;
}

void MinifiguresList::UpdateSavedLevelInfo(const std::string& key) {
  if (!isInitialized) Init();
  // Assigned in place, so a reference handed out by SavedLevelInfo sees the new record.
  savedLevelInfoByKey[key] = LocationChunkHelper::GetSavedLocationInfo(key, kFigureParts);
  Assets::ReleaseUnused();
}

void MinifiguresList::GeneratePricesJsonEditor() const {
  const std::string text = ToJson(jsonMinifigureInfo);
  LogInfo("{}", text);
  Device::SetClipboard(text);
}

const SavedLocationInfo& MinifiguresList::SavedLevelInfo(const std::string& key) {
  if (!isInitialized) Init();
  auto found = savedLevelInfoByKey.find(key);
  if (found == savedLevelInfoByKey.end()) {
    // The fresh record is stored, not just returned, because the caller gets a reference. Map
    // insertions leave it valid; another Init clears the map and ends it.
    found = savedLevelInfoByKey.emplace(key, SavedLocationInfo::Fresh(kFigureParts)).first;
  }
  return found->second;
}

}  // namespace toyshelf
