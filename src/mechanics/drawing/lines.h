#pragma once

#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

class Fields;

/// An authored path on a horizontal plane at `yPosition`, as a list of points: an ellipse, a
/// straight ray, or a Bezier curve. `step` is a percentage of the path between two points.
struct Lines {
  float yPosition = 0;
  bool isEllipse = false;
  Vec3 ellipsePosition;
  /// Semi-axes along x and z before the turn, in world units.
  float a = 1;
  float b = 1;
  /// Degrees about the vertical.
  float rotationAngle = 0;
  std::vector<Vec3> beziePoints;
  /// A ray from the first Bezier point, `magnitude` long, at `angle` degrees from x towards z.
  bool useAngle = false;
  float magnitude = 1;
  float angle = 0;
  int step = 10;

  void Describe(Fields& fields);

  /// The ellipse closes on its first point; the ray has 100 / `step` points after its start,
  /// rounded up. A `step` that is not positive is taken as 1.
  std::vector<Vec3> GetPositions() const;
  /// The segments that an authoring preview draws: each point to the next, and for an ellipse the
  /// last back to the first.
  std::vector<std::pair<Vec3, Vec3>> DrawLine() const;
};

}  // namespace toyshelf
