#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace toyshelf {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;      ///< (0, 0) is the bottom left of the picture.
  Color color;  ///< Multiplies the material's colour.
};

/// A list of triangles. The front of triangle (a, b, c) faces along cross(b - a, c - a), which is
/// clockwise as seen from the front.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds Measure() const;
  /// Adds `other`, moved by `matrix` and with its colours multiplied by `tint`.
  void Append(const Geometry& other, const Mat4& matrix = Mat4(1), Color tint = kWhite);
};

}  // namespace toyshelf
