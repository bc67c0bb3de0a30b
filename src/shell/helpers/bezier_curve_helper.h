#pragma once

#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

/// Points on Bezier curves of 1 to 12 control points.
struct BezierCurveHelper {
  static constexpr int kMaxPoints = 12;

  /// The point at `time` along the curve; times past 1 give its end. No points give zero.
  static Vec3 GetBezierPositionForTime(float time, const std::vector<Vec3>& bezierPoints);
  /// The curve at 0, `stepTime`, 2 `stepTime` and on, its end included; nothing for a step that
  /// is not positive.
  static std::vector<Vec3> GetPositionsByBeziePoints(const std::vector<Vec3>& beziePoints,
                                                     float stepTime);
  /// A corner at `centerPosition` rounded over `roundDistance` either side, in steps of
  /// `roundStep`.
  static std::vector<Vec3> RoundLine(Vec3 centerPosition, Vec3 nextPosition, Vec3 previousPosition,
                                     float roundDistance, float roundStep);
};

}  // namespace toyshelf
