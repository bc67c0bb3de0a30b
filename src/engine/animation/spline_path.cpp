/*
 * Keeps points in local space and builds the world curve from them only when it is asked for and
 * out of date.
 */
#include "engine/animation/spline_path.h"

namespace toyshelf {

void SplinePath::Describe(Fields& fields) {
  fields("points", points)("type", type)("isClosed", isClosed);
  // Whoever passed `fields` may have written new points, so the curve is built again.
  isStale = true;
}

const Spline& SplinePath::World() const {
  // The pose version catches moves of the object; `isClosed` is public, so a change to it is found
  // by comparing.
  if (isStale || worldPose != object->PoseVersion() || world.IsClosed() != isClosed) {
    std::vector<Vec3> worldPoints;
    for (const Vec3& point : points) worldPoints.push_back(object->ToWorld(point));
    world = Spline(std::move(worldPoints), type, isClosed);
    worldPose = object->PoseVersion();
    isStale = false;
  }
  return world;
}

void SplinePath::SetWorldPoints(const std::vector<Vec3>& worldPoints) {
  std::vector<Vec3> local;
  for (const Vec3& point : worldPoints) local.push_back(object->ToLocal(point));
  SetPoints(std::move(local));
}

void SplinePath::SetPoints(std::vector<Vec3> localPoints) {
  points = std::move(localPoints);
  isStale = true;
}

REGISTER_COMPONENT(SplinePath);

}  // namespace toyshelf
