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
    for (size_t i = first; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
}

void Geometry::OccludeBase(float height, float strength) {
  if (vertices.empty() || height <= 0) return;
  const float bottom = Measure().min.y;
  for (Vertex& vertex : vertices) {
    const float open = Clamp01((vertex.position.y - bottom) / height);
    // Smooth at the top, so the fade shows no edge where it ends.
    const float shut = strength * (1 - open) * (1 - open);
    vertex.occlusion = std::max(vertex.occlusion, Clamp01(shut));
  }
}

}  // namespace toyshelf
