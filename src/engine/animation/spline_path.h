#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/spline.h"

namespace toyshelf {

/// A curve that stands in the scene: its points are in its object's space and move with it.
class SplinePath final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The curve where it stands now.
  const Spline& World() const;
  /// Takes points given in world space.
  void SetWorldPoints(const std::vector<Vec3>& worldPoints);
  void SetPoints(std::vector<Vec3> localPoints);
  const std::vector<Vec3>& Points() const { return points; }

  SplineType type = SplineType::CatmullRom;
  bool isClosed = false;

 private:
  std::vector<Vec3> points;
  mutable Spline world;
  mutable uint32_t worldPose = 0;
  mutable bool isStale = true;
};

}  // namespace toyshelf
