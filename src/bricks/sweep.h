#pragma once

#include <span>
#include <vector>

#include "engine/render/geometry.h"

namespace toyshelf {

/// A corner of an outline around the y axis, in the xz plane (x, z), with its outward normal.
struct OutlinePoint {
  Vec2 point;
  Vec2 normal;
};

/// A ring of a swept shape: the outline grown by `scale` and then pulled in by `inset`, at height
/// `y`. Profiles run from the bottom's middle outwards, up the side and in over the top.
struct ProfilePoint {
  float scale = 1;
  float y = 0;
  float inset = 0;
  float shade = 1;      ///< The vertex colour's brightness, to darken creases.
  bool isHard = false;  ///< A crease: the faces on either side do not blend.
  /// The segment that ends here is a cut edge: it shades as rounded, from the normal of the
  /// segment before it to that of the one after.
  bool isBevel = false;
};

/// A circle of unit radius with `sides` corners, starting at +x.
std::vector<OutlinePoint> CircleOutline(int sides);
/// An outline through `points`, which must see all of their outline from the origin, each normal
/// the mean of its two edges'.
std::vector<OutlinePoint> SmoothOutline(std::span<const Vec2> points);

/// Sweeps the profile round the outline. Its print covers a square of `printSize` seen from above.
Geometry Sweep(std::span<const OutlinePoint> outline, std::span<const ProfilePoint> profile,
               float printSize = 1);

}  // namespace toyshelf
