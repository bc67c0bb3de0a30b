#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace toyshelf {

struct BodyState;

/// Lets physics move its object, with the colliders on it and beneath it as its shape. Its fields
/// may be changed, and its object moved, at any time. Units are world units, seconds and radians.
class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;
  void Describe(Fields& fields) override;

  /// These act during the next physics step, and wake the body.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 position);
  void AddTorque(Vec3 torque);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  /// In radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 value);
  /// A body that has come to rest sleeps until something touches or moves it.
  bool IsSleeping() const;
  void WakeUp();

  /// Raised when one of its colliders begins to touch a solid collider.
  Event<const Collision&> OnCollisionEnter;

  /// A kinematic body pushes others but is moved only through its object.
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  /// How much of its speed and of its spin it loses in a second, roughly.
  float drag = 0;
  float angularDrag = 0.05f;
  /// In the object's space; without it, the middle of the colliders.
  std::optional<Vec3> centerOfMass;

 private:
  friend class Space;

  void OnEnable() override;
  void OnDisable() override;

  BodyState* state = nullptr;
};

}  // namespace toyshelf
