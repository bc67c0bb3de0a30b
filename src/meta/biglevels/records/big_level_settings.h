#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "meta/biglevels/records/packet_prices_settings.h"

namespace toyshelf {

class Material;

/// The authored description of one big level.
struct BigLevelSettings {
  /// "Assets/Resources/" + the location template's resource path + the template file extension.
  std::string bigLevelPath;
  /// Message code of the big level's name.
  std::string localizationKey;
  /// The finished location has an idle animation that the player can unlock.
  bool isBigLevelAnimationAvailable = false;
  /// The location's own key, and the key of every saved record of this big level.
  std::string bigLevelKey;
  /// Parts of the location, and so its packets.
  int packetsCount = 0;
  std::shared_ptr<Material> packetMaterial;
  Sprite packetSprite;
  Sprite iconSprite;
  Sprite packetForOfferSprite;
  Sprite iconForOfferSprite;
  /// The rank index from which it is open; negative for always.
  int rankIndexForOpen = -1;
  /// Coins paid when the last part is built.
  int coinsCountOnWin = 0;
  PacketPricesSettings packetPricesSettings;
  /// Reported to the SDK with every part start.
  int id = 0;

  /// `bigLevelPath` without the leading "Assets/Resources/" and the extension.
  std::string ResourcePath() const;

  void Describe(Fields& fields);
};

}  // namespace toyshelf
