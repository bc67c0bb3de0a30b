/*
 * Instantiates a level's templates in order, each placed from the position of the one before, and
 * keeps the results so that they can be replaced or removed later. The middle chunks lead
 * `activeChunks` and their templates fill `activeChunksPrefabs`, so one index serves both lists in
 * `ResetChunk`. `Generate` appends to `activeChunks`, so `ResetGenerator` belongs between two
 * layouts.
 */
#include "level/generation/level_by_chunk_generator.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

void LevelByChunkGenerator::Describe(Fields& fields) {
  fields("chunksTransform", chunksTransform)("isNeedDestroyAfterReset", isNeedDestroyAfterReset);
  fields("isNeedCombineMesh", isNeedCombineMesh)("isNeedAddMeshCollider", isNeedAddMeshCollider);
}

std::vector<Ref<BaseChunk>> LevelByChunkGenerator::Generate(
    const std::vector<Template<BaseChunk>>& chunksPrefabs, const ChunkPositionFunc& placement,
    bool withEndChunk, bool withStartChunk) {
  const size_t count = chunksPrefabs.size();
  // Cuts the template list to the middle: with 5 templates and both flags, `first` is 1 and `end`
  // is 4, which keeps templates 1 to 3. With one template and both flags, both are 1 and nothing
  // is kept.
  const size_t first = withStartChunk && count > 0 ? 1 : 0;
  const size_t end = withEndChunk && count > first ? count - 1 : count;
  activeChunksPrefabs.assign(chunksPrefabs.begin() + long(first),
                             chunksPrefabs.begin() + long(end));

  const Ref<SceneObject> parent = chunksTransform ? chunksTransform : object;
  Vec3 position = parent->Position();
  std::vector<Ref<BaseChunk>> result;
  std::vector<Ref<BaseChunk>> heldBack;
  std::vector<Ref<SceneObject>> grounds;
  Ref<BaseChunk> previous;
  for (size_t i = 0; i < count; ++i) {
    const Ref<BaseChunk> chunk = Instantiate(chunksPrefabs[i], parent);
    // The first chunk is placed from the parent's position with an empty `previous`; each later
    // one gets the position its predecessor received.
    position = placement(position, chunk, previous);
    chunk->object->SetPosition(position);
    result.push_back(chunk);
    const bool isEdge = (withStartChunk && i == 0) || (withEndChunk && i + 1 == count);
    (isEdge ? heldBack : activeChunks).push_back(chunk);
    const Ref<MeshRenderer> ground = chunk->GroundMeshFilter();
    if (ground) {
      if (isNeedCombineMesh) grounds.push_back(ground->object);
      // The corners are read here because the merge after the loop destroys the ground objects.
      if (i == 0) {
        groundLeftDownPosition = chunk->LeftDownPosition();
      } else if (i + 1 == count) {
        groundRightUpPosition = chunk->RightUpPosition();
      }
    }
    previous = chunk;
  }
  activeChunks.insert(activeChunks.end(), heldBack.begin(), heldBack.end());
  if (isNeedCombineMesh && !grounds.empty()) CombineGrounds(grounds);
  return result;
}

void LevelByChunkGenerator::CombineGrounds(const std::vector<Ref<SceneObject>>& grounds) {
  resultGround = SceneObject::Create("ResultGround", object);
  resultGround->layer = grounds.front()->layer;
  for (const Ref<SceneObject>& ground : grounds) ground->SetParent(resultGround);
  const Ref<SceneObject> merged = CombineMeshes(resultGround, "ResultGround");
  // The merged mesh stands for the grounds from now on, so they go.
  for (const Ref<SceneObject>& ground : grounds) DestroyImmediately(ground);
  if (merged && isNeedAddMeshCollider) merged->Add<MeshCollider>();
}

// `index` must be that of a middle chunk: start and end chunks sit behind those in `activeChunks`
// and have no entry in `activeChunksPrefabs`.
Ref<BaseChunk> LevelByChunkGenerator::ResetChunk(int index) {
  const Ref<BaseChunk> old = activeChunks.at(static_cast<size_t>(index));
  const Vec3 position = old->object->Position();
  Destroy(old->object);
  const Ref<BaseChunk> chunk =
      Instantiate(activeChunksPrefabs.at(static_cast<size_t>(index)), object,
                  [&](SceneObject& copy) { copy.SetLocalRotation(Quat()); });
  chunk->object->SetPosition(position);
  chunk->object->SetRotation(Quat());
  activeChunks[static_cast<size_t>(index)] = chunk;
  return chunk;
}

void LevelByChunkGenerator::ResetGenerator() {
  if (!isNeedDestroyAfterReset) return;
  for (const Ref<BaseChunk>& chunk : activeChunks) {
    if (chunk) Destroy(chunk->object);
  }
  activeChunks.clear();
  if (resultGround) Destroy(resultGround);
}

REGISTER_COMPONENT(LevelByChunkGenerator);

}  // namespace toyshelf
