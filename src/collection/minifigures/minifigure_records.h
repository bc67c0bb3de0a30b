#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/render/texture.h"

namespace toyshelf {

class LocationChunk;
class Material;
class Packet;

/// The authored description of one figure of a series.
struct MinifigureSettings {
  /// "Assets/Resources/" + the figure's location template's resource path + the template file
  /// extension, as the editor names it.
  std::string path;
  /// The figure's own key, and the key of each of its saved values.
  std::string key;
  std::shared_ptr<Material> packetMaterial;
  Sprite packetSprite;

  /// `path` without the leading "Assets/Resources/" and the extension.
  std::string ResourcePath() const;

  void Describe(Fields& fields);
};

/// A price step: from this many figures of the series bought or built, a packet costs `price`.
struct MinifigurePrice {
  int completedMinifigures = 0;
  int price = 0;  ///< Coins.

  void Describe(Fields& fields) {
    fields("completedMinifigures", completedMinifigures)("price", price);
  }
};

/// The prices of a series and the rank it opens at, as a JSON record.
struct JsonMinifigureInfo {
  std::vector<MinifigurePrice> prices;
  int rankIndexToOpen = 0;

  void Describe(Fields& fields) { fields("prices", prices)("rankIndexToOpen", rankIndexToOpen); }
};

/// One figure while the game runs: where it stands on its series shelf, its packet while one is
/// bought and not built, and whether it is built.
struct MinifigureInfo {
  Template<LocationChunk> locationChunkPrefab;
  Ref<LocationChunk> locationChunk;
  std::string key;
  Ref<Packet> packet;
  bool isCompleted = false;

  bool IsPacketBought() const;
  void SetIsPacketBought(bool value) const;
  int PlaceIndex() const;
  void SetPlaceIndex(int value) const;
};

/// The figures of one series that have been made, in the series' order.
struct MinifigureSeriesInfo {
  std::vector<std::shared_ptr<MinifigureInfo>> minifigureInfos;
};

}  // namespace toyshelf
