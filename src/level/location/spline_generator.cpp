/*
 * Builds a curve between two points and sends objects along it. GenerateSpline must come before
 * MoveObjectOnSpline, which takes the latest curve from the shared `spline` member.
 */
#include "level/location/spline_generator.h"

#include <algorithm>

#include "engine/animation/spline_follower.h"
#include "engine/animation/spline_path.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

void SplineGenerator::Describe(Fields& fields) {
  fields("defaultTrajectoryInfo", defaultTrajectoryInfo);
  fields("isDestroyingSplineAfterMovementEnd", isDestroyingSplineAfterMovementEnd);
  fields("splineType", splineType);
}

Ref<SplinePath> SplineGenerator::GenerateSpline(Vec3 startPosition, Vec3 endPositon,
                                                const std::optional<SplineInfo>& overrideInfo) {
  const SplineInfo& info = overrideInfo ? *overrideInfo : defaultTrajectoryInfo;
  const Ref<SceneObject> holder = SceneObject::Create("Spline", object);
  holder->SetPosition(startPosition);
  // From (0,0,0) to (10,0,0), with offsets (0,2,0) and (0,3,0) and no extra points, the curve gets
  // (0,0,0), (0,2,0), (10,3,0) and (10,0,0). Extra points are world positions, not offsets, and go
  // in the middle.
  std::vector<Vec3> points = {startPosition, startPosition + info.secondPointOffset};
  points.insert(points.end(), info.extraPoints.begin(), info.extraPoints.end());
  points.push_back(endPositon + info.penultimatePointOffset);
  points.push_back(endPositon);
  spline = holder->Add<SplinePath>([&](SplinePath& path) { path.type = splineType; });
  spline->SetWorldPoints(points);
  return spline;
}

void SplineGenerator::MoveObjectOnSpline(Ref<SceneObject> movingObject,
                                         const AnimationInfo& movementInfo, Action callback) {
  // A copy of the reference keeps this flight on its own curve when GenerateSpline replaces
  // `spline` meanwhile.
  const Ref<SplinePath> path = spline;
  const Ref<SplineFollower> follower = movingObject->Add<SplineFollower>([&](SplineFollower& f) {
    f.spline = path;
    // A follower without a duration goes by speed; a flight of no length ends at once.
    f.duration = std::max(movementInfo.duration, 1e-4f);
    f.turnsAlong = false;
  });
  // The follower and the curve may outlive this generator, so the end holds them by reference.
  const bool isDestroyingSpline = isDestroyingSplineAfterMovementEnd;
  follower->OnEnd.Subscribe(follower, [follower, path, isDestroyingSpline, callback] {
    Destroy(follower);
    // Removes the whole holder object, not just the path component, and skips a curve that is
    // already gone.
    if (isDestroyingSpline && path) Destroy(path->object);
    callback();
  });
}

REGISTER_COMPONENT(SplineGenerator);

}  // namespace toyshelf
