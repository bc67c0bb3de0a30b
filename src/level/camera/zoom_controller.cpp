/*
 * Moves the director's camera from touches: each frame it pans, then pinches, then clamps the
 * result. Touches are cast onto one plane in front of the camera, which turns finger movement into
 * world distances, while a second plane through the resting position bounds how far the camera may
 * stray. Nothing moves until a camera has been taken, which waits for the director to place it.
 * Whoever swings the camera from outside must also move the plane's centre, or the clamp works
 * against the swing.
 */
#include "level/camera/zoom_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(ZoomController);

void ZoomController::Describe(Fields& fields) {
  fields("IsCameraRotatable", IsCameraRotatable)("minMaxZoomSpeed", minMaxZoomSpeed);
  fields("minimalTouchCountForTranslate", minimalTouchCountForTranslate);
  fields("minimalTouchCountForZoom", minimalTouchCountForZoom);
  fields("maxZoomInDistanceFromPlane", maxZoomInDistanceFromPlane);
  fields("maxZoomOutDistanceFromPlane", maxZoomOutDistanceFromPlane);
  fields("movementCircleOnPlaneRadius", movementCircleOnPlaneRadius);
}

// A first plane from this object's own pose; setting the plane position replaces it once there is
// a camera.
void ZoomController::OnCreate() { raycastPlane = {object->Up(), object->Position()}; }

void ZoomController::OnEnable() {
  // The game sees one finger elsewhere; a pinch needs the second.
  Input::SetMultiTouchEnabled(true);
  if (CameraController::IsCameraPlaced()) {
    TakeCamera();
  } else {
    // The handler unsubscribes itself, so a later placement does not recentre the plane.
    CameraController::OnCameraPlaced.Subscribe(this, [this] {
      CameraController::OnCameraPlaced.Unsubscribe(this);
      TakeCamera();
    });
  }
}

void ZoomController::OnDisable() {
  // Without a camera the update does nothing; the pending subscription goes too, so a late
  // placement cannot take the camera while disabled.
  currentCamera = {};
  CameraController::OnCameraPlaced.Unsubscribe(this);
  Input::SetMultiTouchEnabled(false);
}

void ZoomController::TakeCamera() {
  currentCamera = CameraController::Camera();
  if (currentCamera) SetCurrentPlanePosition(currentCamera->object->Position());
}

void ZoomController::SetCurrentPlanePosition(Vec3 value) {
  currentPlanePosition = value;
  const Ref<Camera> camera = currentCamera ? currentCamera : CameraController::Camera();
  if (!camera) return;
  const Vec3 forward = camera->object->Forward();
  cameraMovementPlane = {forward, value};
  // Twice the zoom-in limit ahead, so with the camera at the centre and a limit of 1 the plane is
  // 2 units away, and a camera zoomed fully in still has it 1 unit in front.
  raycastPlane = {forward,
                  camera->object->Position() + forward * 2.0f * maxZoomInDistanceFromPlane};
}

void ZoomController::RotateCameraMovementPlane(Vec3 point, float delta, bool isZRotation) {
  const Vec3 turned =
      AngleAxis(delta, isZRotation ? kForward : kRight) * (currentPlanePosition - point);
  Vec3 moved = point + turned;
  if (isZRotation) moved.z = point.z;
  SetCurrentPlanePosition(moved);
}

void ZoomController::OnUpdate() {
  if (!currentCamera) return;
  Pan();
  Pinch();
  Clamp();
}

void ZoomController::Pan() {
  const std::vector<Touch>& touches = Input::Touches();
  if (static_cast<int>(touches.size()) < minimalTouchCountForTranslate || touches.empty()) return;
  const Touch& first = touches.front();
  if (first.phase != TouchPhase::Moved) return;
  // Both rays use the camera's present pose, so their difference is the finger's own movement on
  // the plane.
  const auto before =
      raycastPlane.Cast(currentCamera->ScreenPointToRay(first.position - first.delta));
  const auto now = raycastPlane.Cast(currentCamera->ScreenPointToRay(first.position));
  // The scene follows the finger.
  if (before && now) currentCamera->object->Translate(*before - *now);
}

void ZoomController::Pinch() {
  const std::vector<Touch>& touches = Input::Touches();
  // The second test guards the access to two touches when the configured count is below 2.
  if (static_cast<int>(touches.size()) < minimalTouchCountForZoom || touches.size() < 2) return;
  const auto under = [&](Vec2 point) {
    return raycastPlane.Cast(currentCamera->ScreenPointToRay(point));
  };
  const auto p0 = under(touches[0].position);
  const auto p1 = under(touches[1].position);
  const auto q0 = under(touches[0].position - touches[0].delta);
  const auto q1 = under(touches[1].position - touches[1].delta);
  if (!p0 || !p1 || !q0 || !q1) return;
  const float before = glm::distance(*q0, *q1);
  // Fingers that met on one point would make the ratio divide by zero.
  if (before <= 1e-6f) return;
  float factor = glm::distance(*p0, *p1) / before;
  if (factor <= 1e-6f) return;
  // With bounds of 0.9 and 1.1, fingers going from 2 to 3 units apart give 1.5, cut to 1.1; a
  // camera 11 units from the first finger's point then moves to 10.
  factor = minMaxZoomSpeed.Clamp(factor);
  OnZoom();
  SceneObject& camera = *currentCamera->object;
  // Spreading the fingers brings the camera closer to the first of them.
  camera.SetPosition(*p0 + (camera.Position() - *p0) / factor);
  // The angle runs from the new finger direction back to the old one: the camera turns against the
  // fingers, so the scene seems to turn with them.
  if (IsCameraRotatable && glm::distance(*p1, *q1) > 1e-6f) {
    camera.RotateAround(*p0, raycastPlane.normal,
                        SignedAngle(*p1 - *p0, *q1 - *q0, raycastPlane.normal));
  }
}

// Splits the camera's offset from the centre into a part along the plane's normal and a part
// across it, and limits each by itself. With both zoom limits at 1, a camera 1.5 units ahead comes
// back to 1 and keeps its sideways offset.
void ZoomController::Clamp() {
  SceneObject& camera = *currentCamera->object;
  const Vec3 position = camera.Position();
  const Vec3 onPlane = cameraMovementPlane.ClosestPoint(position);
  Vec3 depth = position - onPlane;
  const bool isIn = glm::dot(depth, cameraMovementPlane.normal) > 0;
  depth = ClampLength(depth, isIn ? maxZoomInDistanceFromPlane : maxZoomOutDistanceFromPlane);
  const Vec3 across = ClampLength(onPlane - currentPlanePosition, movementCircleOnPlaneRadius);
  camera.SetPosition(currentPlanePosition + across + depth);
}

}  // namespace toyshelf
