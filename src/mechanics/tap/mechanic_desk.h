#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"

namespace toyshelf {

class BaseController;
class Chunk;
class PartsPack;

/// Developer scenes only: puts a chunk on the desk and starts a mechanic on it as the level would,
/// with the container given or without one. For a pile, the loose pieces first drop at random over
/// the area given.
class MechanicDesk final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Chunk> GetChunk() const { return chunk; }
  Ref<BaseController> Mechanic() const { return mechanic; }
  /// Drops the chunk's pieces one above another at random over the area of `size` (half sizes)
  /// about `centre`, in world units, turned at random and falling.
  static void DropPieces(Chunk& chunk, Vec3 centre, Vec3 size);

 private:
  void OnStart() override;

  Template<Chunk> chunkPrefab;
  Template<BaseController> mechanicPrefab;
  /// The container the mechanic delivers the pieces with; none to start with them out.
  Ref<PartsPack> partsPack;
  /// Of the chunk, in the desk's space.
  Location chunkLocation;
  bool isDropPieces = false;
  /// The middle of the area the pieces drop over, and its half sizes, in world units.
  Vec3 dropCentre;
  Vec3 dropSize;

  Ref<Chunk> chunk;
  Ref<BaseController> mechanic;
};

}  // namespace toyshelf
