#pragma once

#include <optional>
#include <vector>

#include "engine/tween/spline.h"
#include "level/location/spline_info.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class SplinePath;
struct AnimationInfo;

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
