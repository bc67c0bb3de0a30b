#pragma once

#include "engine/assets/template.h"
#include "level/unboxing/packet.h"

namespace toyshelf {

/// One size of packet: the template to use for chunks of up to `maxObjectPartsCount` pieces.
struct PacketInfo {
  Template<Packet> packetPrefab;
  int maxObjectPartsCount = 0;

  void Describe(Fields& fields) {
    fields("packetPrefab", packetPrefab)("maxObjectPartsCount", maxObjectPartsCount);
  }
};

}  // namespace toyshelf
