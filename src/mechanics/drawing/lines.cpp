/*
 * Samples one of three shapes into points at a fixed height by walking a percentage from 0 towards
 * 100. The ellipse flag wins over the ray flag, and the Bezier curve is used when neither is set.
 * `DrawLine` builds its segments from the same points, so the preview matches the path.
 */
#include "mechanics/drawing/lines.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "shell/helpers/bezier_curve_helper.h"

namespace toyshelf {

void Lines::Describe(Fields& fields) {
  fields("yPosition", yPosition)("isEllipse", isEllipse)("ellipsePosition", ellipsePosition);
  fields("a", a)("b", b)("rotationAngle", rotationAngle)("beziePoints", beziePoints);
  fields("useAngle", useAngle)("magnitude", magnitude)("angle", angle)("step", step);
}

std::vector<Vec3> Lines::GetPositions() const {
  // A step of nothing would never get anywhere.
  const int by = step > 0 ? step : 1;
  std::vector<Vec3> points;
  if (isEllipse) {
    const float turn = glm::radians(rotationAngle);
    // 3.6 degrees per percent makes 100 a full turn. A step of 10 gives 11 points, the last on top
    // of the first. A step of 30 stops at 90, which is 324 degrees, and the closing segment in
    // `DrawLine` spans the rest.
    for (int k = 0; k <= 100; k += by) {
      const float theta = glm::radians(static_cast<float>(k) * 3.6f);
      const float x = a * std::cos(theta) * std::cos(turn) - b * std::sin(theta) * std::sin(turn) +
                      ellipsePosition.x;
      const float z = ellipsePosition.z + b * std::sin(theta) * std::cos(turn) +
                      a * std::cos(theta) * std::sin(turn);
      points.emplace_back(x, yPosition, z);
    }
    return points;
  }
  if (useAngle) {
    const Vec3 start = beziePoints.empty() ? Vec3(0) : beziePoints.front();
    Vec3 at(start.x, yPosition, start.z);
    points.push_back(at);
    // The length of one step: a magnitude of 2 with a step of 10 gives 0.2, and ten steps reach
    // the end.
    const float length = magnitude * static_cast<float>(by) * 0.01f;
    const Vec3 direction(std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle)));
    for (int s = 0; s < 100; s += by) {
      at += direction * length;
      points.push_back(at);
    }
    return points;
  }
  for (int t = 0; t <= 100; t += by) {
    const Vec3 at =
        BezierCurveHelper::GetBezierPositionForTime(static_cast<float>(t) * 0.01f, beziePoints);
    points.emplace_back(at.x, yPosition, at.z);
  }
  return points;
}

std::vector<std::pair<Vec3, Vec3>> Lines::DrawLine() const {
  const std::vector<Vec3> points = GetPositions();
  std::vector<std::pair<Vec3, Vec3>> segments;
  for (size_t i = 1; i < points.size(); ++i) segments.emplace_back(points[i - 1], points[i]);
  if (isEllipse && points.size() > 1) segments.emplace_back(points.front(), points.back());
  return segments;
}

}  // namespace toyshelf
