#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"

namespace toyshelf {

class BoxOpenModule;
class Chunk;
class PartsPack;

/// The developer desk of the unboxing: it hands the packets to the box and lets the player cut
/// it, then brings the packets up one by one for the player to open, pours a copy of `chunk` out
/// of each and sends it away, as the level does with its parts.
class UnboxingDesk final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  void NextPacket();
  void PacketOpened();
  void Pour();

  Ref<BoxOpenModule> box;
  std::vector<Ref<PartsPack>> packets;
  Template<Chunk> chunk;
  /// World poses: in front of the player, and pouring over the table.
  Location packetLocation;
  Location pourLocation;
  float delayBeforePacket = 0;  ///< Seconds between one packet going and the next coming.

  size_t next = 0;
  Ref<PartsPack> current;
  Ref<Chunk> poured;
};

}  // namespace toyshelf
