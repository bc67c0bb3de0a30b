#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Collider;

struct Collision {
  Ref<Collider> other;
  Vec3 point;
  float speed = 0;  ///< With which the two met.
};

/// Lets physics move its object, with the colliders on it and beneath it as its shape. Its fields
/// may be changed, and its object moved, at any time.
class Rigidbody final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// These act during the next physics step.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 position);
  void AddTorque(Vec3 torque);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  /// In radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 value);
  void WakeUp();

  Event<const Collision&> OnCollisionEnter;

  /// A kinematic body pushes others but is moved only through its object.
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  /// In the object's space; without it, the middle of the colliders.
  std::optional<Vec3> centerOfMass;
};

}  // namespace toyshelf
