#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "level/location/chunk_by_object.h"

namespace toyshelf {

class LocationChunk;
class Packet;
struct BigLevelSavedInfo;

/// What the big-level mode knows of one big level while it runs: its saved record (the storage's
/// own, not a copy), and once it is shown its location, its unbuilt parts and its packets.
struct BigLevelInfo {
  std::string key;
  int id = 0;
  BigLevelSavedInfo* bigLevelSavedInfo = nullptr;
  Ref<LocationChunk> locationChunk;
  /// In build order.
  std::vector<ChunkByObject> notCompletedChunks;
  float chunkProgress = 0;  ///< Built parts over all parts, from 0 to 1.
  std::vector<Ref<Packet>> existedPackets;
};

}  // namespace toyshelf
