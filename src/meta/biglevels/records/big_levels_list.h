#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/location/saved_location_info.h"
#include "meta/biglevels/records/big_level_settings.h"
#include "shell/helpers/scriptable_object_singleton.h"

namespace toyshelf {

/// All big levels, in the order that every big-level index of the game counts, with the built
/// progress of each location cached since start. The file "biglevels/BigLevelsList" holds the
/// list. Every screen that numbers, prices or grants a big level's packet asks here, so they all
/// agree on which packet is next and what it costs.
class BigLevelsList final : public ScriptableObjectSingleton<BigLevelsList> {
 public:
  static constexpr const char* RESOURCE_PATH = "biglevels/BigLevelsList";

  /// A cached big level: its location's saved record and its number of packets.
  struct BigLevelSavedInfo {
    SavedLocationInfo savedLocationInfo;
    int packetsCount = 0;
  };

  void Describe(Fields& fields) override { fields("bigLevelsSettings", bigLevelsSettings); }

  /// The list, loaded once; null without its file.
  static std::shared_ptr<BigLevelsList> Instance();
  /// Start hook: builds the cache from the saved location records.
  static void Init();

  const std::vector<BigLevelSettings>& BigLevelsSettings() const { return bigLevelsSettings; }
  /// The entry of `key`, or null.
  const BigLevelSettings* SettingsByKey(const std::string& key) const;

  /// The number of the big level's next packet (built parts + held packets + 1) and its number
  /// of packets; it has packets left to get while the first is at most the second.
  void GetPacketsInfos(const std::string& bigLevelKey, int& nextPacketNumber,
                       int& packetsCount) const;
  /// Coins for that packet of that big level; 0 for a key not in the list.
  int GetPriceByPacketNumberAndKey(const std::string& key, int packetNumber) const;
  /// Reads that big level's saved location record into the cache again.
  void UpdateSavedLevelInfo(const std::string& key);
  /// Marks the cached location record's animation unlocked, in memory only.
  void UnlockAnimation(const std::string& key);
  /// The packets that the stored record holds.
  int GetNotOpenPacketCount(const std::string& key) const;
  /// Authoring: copies each location template's key and number of parts into its entry.
  void FillBigLevelKeys();

  std::vector<BigLevelSettings> bigLevelsSettings;

 private:
  std::map<std::string, BigLevelSavedInfo> savedLevelInfoByKey;
};

}  // namespace toyshelf
