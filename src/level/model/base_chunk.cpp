/*
 * Measures the ground mesh once, on creation, and keeps its corners as offsets from the ground's
 * position, so the corner getters follow the chunk when it moves.
 */
#include "level/model/base_chunk.h"

#include "engine/render/mesh_renderer.h"

namespace toyshelf {

void BaseChunk::Describe(Fields& fields) {
  fields("groundMeshFilter", groundMeshFilter)("chunkComplexityType", chunkComplexityType);
  fields("chunkType", chunkType)("chunkGroup", chunkGroup);
}

Vec3 BaseChunk::MeshPosition() const { return groundMeshFilter->object->Position(); }

void BaseChunk::OnCreate() {
  if (!groundMeshFilter || !groundMeshFilter->mesh) return;
  const auto& subMeshes = groundMeshFilter->mesh->SubMeshes();
  bool isFirst = true;
  for (const Geometry& geometry : subMeshes) {
    for (const Vertex& vertex : geometry.vertices) {
      // The first vertex seeds both bounds. Starting from zero would pull the origin in: vertices
      // from x 2 to 5 must give 2 to 5, not 0 to 5.
      maxBoundsOffset = isFirst ? vertex.position : glm::max(maxBoundsOffset, vertex.position);
      minBoundsOffset = isFirst ? vertex.position : glm::min(minBoundsOffset, vertex.position);
      isFirst = false;
    }
  }
  const Vec3 scale = groundMeshFilter->object->WorldScale();
  maxBoundsOffset *= scale;
  minBoundsOffset *= scale;
}

}  // namespace toyshelf
