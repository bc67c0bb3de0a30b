#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "level/kinds/level_info_by_type.h"
#include "level/model/base_chunk.h"

namespace toyshelf {

/// Makes a level's chunks from their templates under `chunksTransform` and lays them out one
/// after another; remembers them, so that one can be made afresh and all can be taken away, and
/// can merge their grounds into one mesh.
class LevelByChunkGenerator final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The chunks in template order, each absent that is not a `T`.
  template <class T>
  std::vector<Ref<T>> GenerateChunks(const std::vector<Template<BaseChunk>>& chunksPrefabs,
                                     const ChunkPositionFunc& placement, bool withEndChunk,
                                     bool withStartChunk) {
    std::vector<Ref<T>> result;
    for (const Ref<BaseChunk>& chunk :
         Generate(chunksPrefabs, placement, withEndChunk, withStartChunk)) {
      result.push_back(dynamic_cast<T*>(chunk.Get()));
    }
    return result;
  }
  /// A fresh copy of the template of the chunk at `index` of `ActiveChunks`, in its place.
  Ref<BaseChunk> ResetChunk(int index);
  /// Takes away what the last layout made, unless its chunks are to stay.
  void ResetGenerator();

  Vec3 GroundLeftDownPosition() const { return groundLeftDownPosition; }
  Vec3 GroundRightUpPosition() const { return groundRightUpPosition; }
  Ref<SceneObject> ResultGround() const { return resultGround; }
  /// The middle chunks in order, then the start chunk, then the end chunk.
  const std::vector<Ref<BaseChunk>>& ActiveChunks() const { return activeChunks; }
  /// The templates of the middle chunks.
  const std::vector<Template<BaseChunk>>& ActiveChunksPrefabs() const {
    return activeChunksPrefabs;
  }

  Ref<SceneObject> chunksTransform;
  bool isNeedDestroyAfterReset = true;
  bool isNeedCombineMesh = false;
  bool isNeedAddMeshCollider = false;

 private:
  std::vector<Ref<BaseChunk>> Generate(const std::vector<Template<BaseChunk>>& chunksPrefabs,
                                       const ChunkPositionFunc& placement, bool withEndChunk,
                                       bool withStartChunk);
  void CombineGrounds(const std::vector<Ref<SceneObject>>& grounds);

  Ref<SceneObject> resultGround;
  std::vector<Ref<BaseChunk>> activeChunks;
  std::vector<Template<BaseChunk>> activeChunksPrefabs;
  Vec3 groundLeftDownPosition;
  Vec3 groundRightUpPosition;
};

}  // namespace toyshelf
