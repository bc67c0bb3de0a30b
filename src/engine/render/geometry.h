#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace toyshelf {

/// A corner of a triangle. `occlusion` is how much of the sky and the ground a corner is hidden
/// from, 0 (open) to 1 (shut in): a shape's maker bakes it into its creases, and lit surfaces take
/// that much less of the sky's and the ground's light there, never of the sun's. It is kept to a
/// 256th, as are `gloss` and `metal`, which multiply the material's own: surfaces that differ in
/// those alone can then be merged into one draw.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;      ///< (0, 0) is the bottom left of the picture.
  Color color;  ///< Multiplies the material's colour.
  float occlusion = 0;
  float gloss = 1;
  float metal = 1;
};

/// A list of triangles. The front of triangle (a, b, c) faces along cross(b - a, c - a), which is
/// clockwise as seen from the front.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds Measure() const;
  /// Adds `other`, moved by `matrix` and with its colours multiplied by `tint`, its gloss by
  /// `gloss` and its metal by `metal`.
  void Append(const Geometry& other, const Mat4& matrix = Mat4(1), Color tint = kWhite,
              float gloss = 1, float metal = 1);
  /// Adds the triangles of a grid whose (rows + 1) x (columns + 1) corners are its first vertices,
  /// row after row. Each cell's two triangles go from a corner to the one in the next row, then to
  /// the next in its row; `isTurned` turns them over.
  void AddGrid(int rows, int columns, bool isTurned = false);
  /// Bakes the shade of whatever it stands on: corners within `height` of its lowest point are
  /// occluded by up to `strength`, most at the bottom, fading out upwards.
  void OccludeBase(float height, float strength);
};

}  // namespace toyshelf
