/*
 * Turns the pointer events of one object into class-wide events for the start, the steps and the
 * end of a drag. A step is either the scaled pointer delta or, in the under-finger mode, the way
 * between two successive points on a level plane. `UnderFingerDelta` both reads and replaces the
 * last point, so it also runs once as a drag begins.
 */
#include "shell/input/drag_controller.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

constexpr float kUnderFingerReach = 1000;

}  // namespace

REGISTER_COMPONENT(DragController);

void DragController::Describe(Fields& fields) {
  fields("usualSensor", usualSensor)("minDragForActive", minDragForActive);
  fields("layerMask", layerMask)("dragGroundObject", dragGroundObject)("mainCamera", mainCamera);
  fields("defaultZOffset", defaultZOffset);
}

void DragController::SetYPositionToPlane(float y) {
  // Kept relative to the ground, because `UnderFingerDelta` adds it to the height of the hit: y 3
  // over ground at 1 gives 2.
  yDistance = y - (dragGroundObject ? dragGroundObject->Position().y : 0);
}

void DragController::OnBeginDrag(const PointerEvent& pointer) {
  // Only to learn where the finger starts from.
  if (*UseUnderFingerDrag) UnderFingerDelta(Vec3(pointer.position, 0));
  const Vec2 position = Extensions::ScreenToPoint(pointer.position);
  OnDragBegin(position);
  OnProcessDrag(position, Normalized(pointer.delta) * defaultZOffset);
}

void DragController::OnDrag(const PointerEvent& pointer) {
  Vec2 step = Extensions::ScreenToPoint(pointer.delta);
  // The limit applies before the sensor scales the step. A dropped step leaves `lastMousePosition`
  // alone, so in the under-finger mode the next accepted step covers the dropped way too.
  if (glm::length(step) <= minDragForActive) return;
  step *= sensor;
  if (*UseUnderFingerDrag) step = UnderFingerDelta(Vec3(pointer.position, 0));
  OnProcessDrag(Extensions::ScreenToPoint(pointer.position), step);
}

void DragController::OnEndDrag(const PointerEvent&) { OnDragEnd(); }

Vec2 DragController::UnderFingerDelta(Vec3 screenPoint) {
  if (!mainCamera) return {};
  const Ray ray = mainCamera->ScreenPointToRay(Vec2(screenPoint));
  const std::optional<Hit> hit = Physics::Raycast(ray, kUnderFingerReach, layerMask);
  if (!hit) return {};
  // Where the ray crosses the plane `yDistance` above the ground that it hit.
  const Vec3 origin = ray.origin;
  const Vec3 direction = ray.direction;
  const float planeY = hit->point.y + yDistance;
  // Steps back from the hit towards the camera. A ray that falls as fast as it runs along +z, hits
  // at z 10 and has `yDistance` 2 crosses the plane at z 8.
  const float z = hit->point.z - yDistance * std::abs(direction.z / direction.y);
  const float x = origin.x + direction.x / direction.z * std::abs(origin.z - z);
  const Vec2 delta(x - lastMousePosition.x, z - lastMousePosition.z);
  lastMousePosition = {x, planeY, z};
  return delta;
}

}  // namespace toyshelf
