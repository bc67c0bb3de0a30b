/*
 * Merges, indexes and shades triangle lists in memory. Append and AddGrid add at the end and leave
 * existing entries alone, while OccludeBase changes the occlusion of vertices already present, so
 * it must follow whatever adds them.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <utility>

namespace toyshelf {

Bounds Geometry::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

void Geometry::Append(const Geometry& other, const Mat4& matrix, Color tint, float gloss,
                      float metal) {
  const glm::mat3 m(matrix);
  const bool isMirrored = glm::determinant(m) < 0;
  // The cofactors turn normals as the inverse transpose would, and exist for a flattened matrix.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));

  // Taken before the push, since the other's indices count from its own first vertex.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vertex& vertex : other.vertices) {
    vertices.push_back({TransformPoint(matrix, vertex.position),
                        Normalized(cofactors * vertex.normal) * (isMirrored ? -1.0f : 1.0f),
                        vertex.uv, vertex.color * tint, vertex.occlusion, vertex.gloss * gloss,
                        vertex.metal * metal});
  }
  const size_t first = indices.size();
  for (const uint32_t index : other.indices) indices.push_back(base + index);
  if (isMirrored) {
    // Mirroring reverses the winding, and swapping two corners turns each front outwards again.
    for (size_t i = first; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
}

void Geometry::AddGrid(int rows, int columns, bool isTurned) {
  const auto ring = static_cast<uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 2 columns a ring is 3, so row 1, column 0 has corners 3, 4, 6, 7 and unturned
      // triangles (3, 6, 4) and (4, 6, 7).
      const uint32_t a = static_cast<uint32_t>(row) * ring + static_cast<uint32_t>(column);
      const uint32_t b = a + 1;
      const uint32_t c = a + ring;
      const uint32_t d = c + 1;
      if (isTurned) {
        indices.insert(indices.end(), {a, b, c, b, d, c});
      } else {
        indices.insert(indices.end(), {a, c, b, b, c, d});
      }
    }
  }
}

void Geometry::OccludeBase(float height, float strength) {
  if (vertices.empty() || height <= 0) return;
  const float bottom = Measure().min.y;
  for (Vertex& vertex : vertices) {
    const float open = Clamp01((vertex.position.y - bottom) / height);
    // Smooth at the top, so the fade shows no edge where it ends.
    const float shut = strength * (1 - open) * (1 - open);
    // Keeps the darker of old and new. At height 2 and strength 0.8, a corner 1 above the bottom
    // gets 0.2.
    vertex.occlusion = std::max(vertex.occlusion, Clamp01(shut));
  }
}

}  // namespace toyshelf
