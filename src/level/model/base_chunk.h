#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class MeshRenderer;

enum class ChunkComplexityType { None = 0, Easy = 1, Medium = 2, Hard = 3 };
enum class ChunkType { Game = 0, Bonus = 1 };
enum class ChunkGroup {
  A = 0,
  B = 1,
  C = 2,
  D = 3,
  E = 4,
  F = 5,
  G = 6,
  H = 7,
  I = 8,
  J = 9,
  K = 10
};

/// What a part's chunk and a location have in common: a ground plate whose extent the level
/// layout puts side by side, and the labels the generator picks by.
class BaseChunk : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<MeshRenderer> GroundMeshFilter() const { return groundMeshFilter; }
  ChunkComplexityType GetChunkComplexityType() const { return chunkComplexityType; }
  ChunkType GetChunkType() const { return chunkType; }
  ChunkGroup GetChunkGroup() const { return chunkGroup; }

  /// World position of the ground; needs a ground.
  Vec3 MeshPosition() const;
  Vec3 LeftDownPosition() const { return MeshPosition() + minBoundsOffset; }
  Vec3 RightUpPosition() const { return MeshPosition() + maxBoundsOffset; }

  Ref<MeshRenderer> groundMeshFilter;
  ChunkComplexityType chunkComplexityType = ChunkComplexityType::None;
  ChunkType chunkType = ChunkType::Game;
  ChunkGroup chunkGroup = ChunkGroup::A;

 protected:
  void OnCreate() override;

 private:
  /// The ground's extent from its position, per axis, at its world scale.
  Vec3 maxBoundsOffset;
  Vec3 minBoundsOffset;
};

}  // namespace toyshelf
