/*
 * Samples Bezier curves as weighted sums of their control points, with the binomial weights worked
 * out at compile time. Both list builders step a time from 0 and ask GetBezierPositionForTime for
 * each point, RoundLine after making three control points of its own.
 */
#include "shell/helpers/bezier_curve_helper.h"

#include <array>
#include <cmath>

namespace toyshelf {
namespace {

using Row = std::array<int, BezierCurveHelper::kMaxPoints>;

// Builds Pascal's triangle: the ends of a row are 1 and each inner entry is the sum of the two
// above it, so row 4 is 1, 4, 6, 4, 1. Entries past the end of a row stay 0.
constexpr std::array<Row, BezierCurveHelper::kMaxPoints> MakeBinomicalCoefficients() {
  std::array<Row, BezierCurveHelper::kMaxPoints> rows{};
  for (size_t n = 0; n < rows.size(); ++n) {
    rows[n][0] = rows[n][n] = 1;
    for (size_t k = 1; k < n; ++k) rows[n][k] = rows[n - 1][k - 1] + rows[n - 1][k];
  }
  return rows;
}

/// Row n holds C(n, 0) to C(n, n).
constexpr auto kBinomicalCoefficients = MakeBinomicalCoefficients();
static_assert(kBinomicalCoefficients[11][5] == 462);

}  // namespace

Vec3 BezierCurveHelper::GetBezierPositionForTime(float time,
                                                 const std::vector<Vec3>& bezierPoints) {
  const int n = static_cast<int>(bezierPoints.size());
  if (n == 0) return {};
  // A curve of n points has degree n - 1 and takes that row. `at` throws when there are more than
  // kMaxPoints points.
  const Row& row = kBinomicalCoefficients.at(n - 1);
  const float t = std::min(time, 1.0f);
  Vec3 position;
  for (int k = 0; k < n; ++k) {
    // For three points at t = 0.5 the weights are 0.25, 0.5 and 0.25. At t = 0 and t = 1 the power
    // 0 to the 0 counts as 1, which leaves exactly the first or the last point.
    const float weight = static_cast<float>(row[k]) *
                         std::pow(1 - t, static_cast<float>(n - 1 - k)) *
                         std::pow(t, static_cast<float>(k));
    position += weight * bezierPoints[k];
  }
  return position;
}

std::vector<Vec3> BezierCurveHelper::GetPositionsByBeziePoints(const std::vector<Vec3>& beziePoints,
                                                               float stepTime) {
  std::vector<Vec3> positions;
  // A zero or negative step would never reach the end of the loop. The negated test turns away NaN
  // too.
  if (!(stepTime > 0)) return positions;
  // A little past 1, so that the end comes in despite the float steps.
  for (float t = 0; t < 1.05f; t += stepTime) {
    positions.push_back(GetBezierPositionForTime(t, beziePoints));
  }
  return positions;
}

// The corner is the middle control point, so the curve bends towards it without normally touching
// it.
std::vector<Vec3> BezierCurveHelper::RoundLine(Vec3 centerPosition, Vec3 nextPosition,
                                               Vec3 previousPosition, float roundDistance,
                                               float roundStep) {
  const std::vector<Vec3> points{
      centerPosition - Normalized(centerPosition - previousPosition) * roundDistance,
      centerPosition,
      nextPosition - Normalized(nextPosition - centerPosition) * roundDistance,
  };
  std::vector<Vec3> positions;
  if (!(roundStep > 0)) return positions;
  for (float t = 0; t <= 1; t += roundStep) {
    positions.push_back(GetBezierPositionForTime(t, points));
  }
  return positions;
}

}  // namespace toyshelf
