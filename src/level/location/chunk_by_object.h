#pragma once

#include "engine/assets/template.h"
#include "level/model/chunk.h"
#include "level/model/location.h"

namespace toyshelf {

class ObjectModel;

/// One part of a location: the chunk the player assembles, and the finished model that stands in
/// the location once the part is built, at `location` under the location. A model left out of
/// the template is made from the chunk's own, so it lists its pieces in the chunk's order; then
/// `location` is written as the pose of the chunk's origin.
struct ChunkByObject {
  Template<Chunk> chunkPrefab;
  Ref<ObjectModel> objectModel;
  Location location;

  void Describe(Fields& fields) {
    fields("chunkPrefab", chunkPrefab)("objectModel", objectModel)("location", location);
  }
};

}  // namespace toyshelf
