#pragma once

#include <map>
#include <string>
#include <vector>

#include "collection/minifigures/minifigure_records.h"
#include "engine/assets/asset.h"
#include "level/location/saved_location_info.h"

namespace toyshelf {

/// One series of figures: their settings in shelf order, the series' default prices and its icon.
/// It keeps each figure's saved location record while the game runs.
class MinifiguresList final : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Reads every figure's saved record into the cache.
  void Init();
  /// The figure of that key, or null.
  const MinifigureSettings* GetSettings(const std::string& key) const;
  /// Reads that figure's record again, after `Init` when there is no cache yet.
  void UpdateSavedLevelInfo(const std::string& key);
  /// The cached record of the figure; a fresh one when it has none.
  const SavedLocationInfo& SavedLevelInfo(const std::string& key);

  /// Authoring: the default prices as the JSON record that a remote override would give, in the
  /// log and on the clipboard.
  void GeneratePricesJsonEditor() const;

  const std::vector<MinifigureSettings>& Settings() const { return minifigureSettings; }
  const JsonMinifigureInfo& DefaultMinifigurePrices() const { return jsonMinifigureInfo; }
  const Sprite& IconSprite() const { return iconSprite; }

 private:
  std::vector<MinifigureSettings> minifigureSettings;
  JsonMinifigureInfo jsonMinifigureInfo;
  Sprite iconSprite;

  std::map<std::string, SavedLocationInfo> savedLevelInfoByKey;
  bool isInitialized = false;
};

}  // namespace toyshelf
