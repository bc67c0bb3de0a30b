#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "level/level/packet_type.h"

namespace toyshelf {

class Material;

/// What one chest of the chest room holds: coins, or packets of a big level (or a figure series).
struct ChestPrizeInfo {
  bool isPacket = false;
  /// Coins, or the number of packets.
  int prizeAmount = 0;
  bool isMainPrize = false;
  std::shared_ptr<Material> packetMaterial;
  Sprite packetSprite;
  PacketType packetType = PacketType::None;
};

}  // namespace toyshelf
