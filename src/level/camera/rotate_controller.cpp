/*
 * Turns drag steps into two motions: the sideways part becomes torque on the selected object's
 * rigidbody, and the vertical part carries the camera along an arc about the object. Selecting
 * records the pose, readies the rigidbody and subscribes to both drag sources; deselecting undoes
 * this. A present rigidbody is what counts as a selection, both for the queries and for the drag
 * handler. The zoom controller is told of each camera swing, because it keeps its own idea of
 * where the camera belongs.
 */
#include "level/camera/rotate_controller.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/camera/zoom_controller.h"
#include "meta/biglevels/big_level_window.h"
#include "shell/input/drag_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(RotateController);

void RotateController::Describe(Fields& fields) {
  fields("maxTouchCountForRotation", maxTouchCountForRotation)("rotationSpeed", rotationSpeed);
  fields("angularDrag", angularDrag)("isAddingRigidbody", isAddingRigidbody);
  fields("zoomController", zoomController)("isZoomEnabled", isZoomEnabled);
  fields("maxAngle", maxAngle)("minAngle", minAngle);
  fields("xRotationSensitivity", xRotationSensitivity)("isZRotation", isZRotation);
}

void RotateController::OnCreate() {
  if (zoomController) zoomController->SetEnabled(false);
}

void RotateController::OnDestroy() { StopListening(); }

void RotateController::SelectObject(Ref<SceneObject> selected) {
  initialRotation = selected->Rotation();
  // This becomes the fixed centre of the camera's swing, so the arc does not shift if the body
  // moves later.
  initialPosition = selected->Position();
  rotatingRigidbody = selected->Get<Rigidbody>();
  if (!rotatingRigidbody && isAddingRigidbody) rotatingRigidbody = selected->Add<Rigidbody>();
  if (rotatingRigidbody) {
    rotatingRigidbody->useGravity = false;
    rotatingRigidbody->angularDrag = angularDrag;
    if (isApplingOffsetForRotation) rotatingRigidbody->centerOfMass = offsetForRotation;
  }
  if (zoomController) zoomController->SetEnabled(isZoomEnabled);
  // A second selection without a deselection between must not double the drag.
  StopListening();
  DragController::OnProcessDrag.Subscribe(this, [this](Vec2, Vec2 delta) { ProcessDrag(delta); });
  // The big levels' screen lies over the scene and reports its drags itself.
  BigLevelWindow::OnProcessDragForRotation.Subscribe(this, &RotateController::ProcessDrag);
}

void RotateController::SelectObject(Ref<SceneObject> selected, Vec3 offset) {
  // The offset and its flag must be set first, because the shared selection reads them while it
  // readies the rigidbody.
  offsetForRotation = offset;
  isApplingOffsetForRotation = true;
  SelectObject(selected);
}

void RotateController::DeselectObject() {
  // This also destroys a rigidbody that the object had before it was selected.
  if (rotatingRigidbody) Destroy(rotatingRigidbody);
  rotatingRigidbody = {};
  isApplingOffsetForRotation = false;
  initialPosition = {};
  initialRotation = {};
  if (zoomController) zoomController->SetEnabled(false);
  StopListening();
}

Ref<SceneObject> RotateController::GetSelectedObject() const {
  return rotatingRigidbody ? rotatingRigidbody->object : Ref<SceneObject>();
}

void RotateController::StopListening() {
  DragController::OnProcessDrag.Unsubscribe(this);
  BigLevelWindow::OnProcessDragForRotation.Unsubscribe(this);
}

void RotateController::ProcessDrag(Vec2 delta) {
  if (Input::IsKeyHeld(KeyCode::MiddleMouse) || !rotatingRigidbody) return;
  // A pinch is not a turn.
  if (static_cast<int>(Input::Touches().size()) > maxTouchCountForRotation) return;
  // A drag to the right gives a negative turn about y. Torque adds speed rather than an angle, so
  // the object spins on after the drag and `angularDrag` slows it.
  rotatingRigidbody->AddTorque(rotationSpeed * delta.x * Vec3(0, -1, 0));

  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return;
  SceneObject& eye = *camera->object;
  const Vec3 forward = eye.Forward();
  // Measured against the view's own horizontal projection, so the pitch has no sign: looking 30
  // degrees down and 30 degrees up both read as 30.
  const float pitch = Angle(forward, Vec3(forward.x, 0, forward.z));
  // Each limit blocks one direction only, so the camera can come back from beyond it. With a
  // `maxAngle` of 80 and a pitch of 81, a downward step is dropped and an upward one passes.
  if (delta.y < 0 && pitch > maxAngle) return;
  if (delta.y > 0 && pitch < minAngle) return;

  const float angle = -(delta.y * xRotationSensitivity);
  const Vec3 axis = isZRotation ? kForward : kRight;
  const Vec3 offset = AngleAxis(angle, axis) * (eye.Position() - initialPosition);
  // The plane's centre has to swing by the same angle, or the zoom controller's clamp would pull
  // the camera back towards the old centre.
  if (zoomController)
    zoomController->RotateCameraMovementPlane(initialPosition, angle, isZRotation);
  eye.SetPosition(initialPosition + offset);
  // Multiplying on the right turns the camera about its own x axis, whichever world axis the swing
  // uses.
  eye.SetRotation(eye.Rotation() * AngleAxis(angle, kRight));
}

}  // namespace toyshelf
