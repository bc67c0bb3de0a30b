#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Rigidbody;
class ZoomController;

/// Lets the player turn a selected object by dragging: a sideways drag spins it about the vertical
/// through a torque on a rigidbody, and an up or down drag swings the camera around it within
/// limits of its pitch. Angles are degrees; drag steps are fractions of the screen.
class RotateController final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts turning `selected`, with a rigidbody of its own or one added for it, and switches
  /// the zoom on when this controller allows it. Pair it with `DeselectObject`.
  void SelectObject(Ref<SceneObject> selected);
  /// The same, turning about `offsetForRotation` in the object's space.
  void SelectObject(Ref<SceneObject> selected, Vec3 offsetForRotation);
  /// Removes the rigidbody, forgets the object and switches the zoom off.
  void DeselectObject();

  /// The object that turns, or an absent one.
  Ref<SceneObject> GetSelectedObject() const;
  bool IsActive() const { return static_cast<bool>(rotatingRigidbody); }
  /// The selected object's world pose when it was selected.
  Vec3 InitialPosition() const { return initialPosition; }
  Quat InitialRotation() const { return initialRotation; }

  /// One drag step: what a drag source or the big level's screen reports.
  void ProcessDrag(Vec2 delta);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void StopListening();

  /// With more fingers than this on the screen, a drag does not turn anything.
  int maxTouchCountForRotation = 1;
  float rotationSpeed = 1;
  float angularDrag = 1;
  bool isAddingRigidbody = true;
  Ref<ZoomController> zoomController;
  bool isZoomEnabled = false;
  /// Of the camera's pitch: a drag down stops above `maxAngle`, a drag up below `minAngle`.
  float maxAngle = 80;
  float minAngle = 10;
  float xRotationSensitivity = 1;
  /// Swings the camera about z rather than x.
  bool isZRotation = false;

  bool isApplingOffsetForRotation = false;
  Vec3 offsetForRotation;
  Quat initialRotation;
  Vec3 initialPosition;
  Ref<Rigidbody> rotatingRigidbody;
};

}  // namespace toyshelf
