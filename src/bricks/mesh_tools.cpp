/*
 * Appends triangles without relying on the order of their corners: AddPolygon fans a polygon out
 * and AddFacing swaps two corners of a triangle that would face the wrong way.
 */
#include "bricks/mesh_tools.h"

namespace toyshelf {

void AddFacing(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c, Vec3 facing) {
  const Vec3 pa = geometry.vertices[a].position;
  const Vec3 pb = geometry.vertices[b].position;
  const Vec3 pc = geometry.vertices[c].position;
  if (glm::dot(glm::cross(pb - pa, pc - pa), facing) >= 0) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
  } else {
    geometry.indices.insert(geometry.indices.end(), {a, c, b});
  }
}

void AddPolygon(Geometry& geometry, std::span<const Vertex> corners, Vec3 facing) {
  if (corners.size() < 3) return;
  const auto base = static_cast<uint32_t>(geometry.vertices.size());
  // The corners are copied in, so neighbouring faces can keep different normals at one position.
  geometry.vertices.insert(geometry.vertices.end(), corners.begin(), corners.end());
  for (uint32_t i = 1; i + 1 < corners.size(); ++i)
    AddFacing(geometry, base, base + i, base + i + 1, facing);
}

}  // namespace toyshelf
