#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace toyshelf {

/// A corner of a triangle. `occlusion` is how much of the sky and the ground a corner is hidden
/// from, 0 (open) to 1 (shut in): a shape's maker bakes it into its creases, and lit surfaces take
/// that much less of the sky's and the ground's light there, never of the sun's. It is kept to a
/// 256th.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;      ///< (0, 0) is the bottom left of the picture.
  Color color;  ///< Multiplies the material's colour.
  float occlusion = 0;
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
  /// Bakes the shade of whatever it stands on: corners within `height` of its lowest point are
  /// occluded by up to `strength`, most at the bottom, fading out upwards.
  void OccludeBase(float height, float strength);
};

}  // namespace toyshelf
