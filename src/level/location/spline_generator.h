#pragma once

#include <optional>
#include <vector>

#include "engine/tween/spline.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class SplinePath;
struct AnimationInfo;

/// The shape of a flight's curve: past the start by `secondPointOffset`, through `extraPoints`
/// (world positions), and into the end from `penultimatePointOffset`.
struct SplineInfo {
  Vec3 secondPointOffset;
  std::vector<Vec3> extraPoints;
  Vec3 penultimatePointOffset;

  void Describe(Fields& fields) {
    fields("secondPointOffset", secondPointOffset)("extraPoints", extraPoints);
    fields("penultimatePointOffset", penultimatePointOffset);
  }
};

/// Makes the curve that a finished model flies along into its location, and flies it.
class SplineGenerator final : public Singleton<SplineGenerator> {
 public:
  void Describe(Fields& fields) override;

  /// A new curve object "Spline" under this one; `overrideTrajectoryInfo` replaces the default
  /// shape.
  Ref<SplinePath> GenerateSpline(Vec3 startPosition, Vec3 endPositon,
                                 const std::optional<SplineInfo>& overrideTrajectoryInfo = {});
  /// Along the last curve made, over `movementInfo`'s duration, without turning it.
  void MoveObjectOnSpline(Ref<SceneObject> movingObject, const AnimationInfo& movementInfo,
                          Action callback);

  SplineInfo defaultTrajectoryInfo;
  bool isDestroyingSplineAfterMovementEnd = false;
  SplineType splineType = SplineType::CatmullRom;

 private:
  Ref<SplinePath> spline;
};

}  // namespace toyshelf
