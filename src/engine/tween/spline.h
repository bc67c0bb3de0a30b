#pragma once

#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

/// How a spline bends between its points. A centripetal curve never loops or cusps where the
/// points bunch up; a plain Catmull-Rom curve is rounder; a linear one runs straight.
enum class SplineType { CatmullRom, Centripetal, Linear };

/// A curve through points, open or closed, measured along its length. Distances are in the
/// points' units; one past either end is held at that end, or wraps round a closed curve.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> points, SplineType type = SplineType::CatmullRom,
                  bool isClosed = false);

  const std::vector<Vec3>& Points() const { return points; }
  bool IsClosed() const { return isClosed; }
  float Length() const { return lengths.empty() ? 0 : lengths.back(); }

  Vec3 PointAt(float distance) const;
  /// The direction of travel there, of unit length; zero for a curve of no length.
  Vec3 TangentAt(float distance) const;

 private:
  int SpanCount() const;
  /// The span and its parameter, in [0, 1], at that distance.
  std::pair<int, float> Locate(float distance) const;
  Vec3 Point(int index) const;
  Vec3 OnSpan(int span, float t) const;

  std::vector<Vec3> points;
  SplineType type = SplineType::CatmullRom;
  bool isClosed = false;
  /// The length up to each of the equal steps of parameter that every span is measured in.
  std::vector<float> lengths;
};

}  // namespace toyshelf
