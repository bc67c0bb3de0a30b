#pragma once

#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

/// Walks a polyline of points at a steady speed, for things that travel along a drawn path.
namespace LinearMovement {

/// The length of the whole polyline, in world units.
float AllPositionDistance(const std::vector<Vec3>& points);

/// Where a walker that started at the first point is after `time` seconds at `speed` units a
/// second; `index` is the point that ends the segment it is on. Past the end it stays on the last.
Vec3 PositionBytTime(const std::vector<Vec3>& points, float time, float speed, int& index);

}  // namespace LinearMovement
}  // namespace toyshelf
