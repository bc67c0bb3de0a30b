/*
 * Passes a body's motion to and from its Bullet body through `state`, which is null while there is
 * none; setters then do nothing and getters give zero. Forces and torques add up in `state`
 * instead of going to Bullet at once, while velocities are set on the Bullet body directly.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/space.h"

namespace toyshelf {

Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
  fields("isKinematic", isKinematic)("useGravity", useGravity)("mass", mass)("drag", drag)(
      "angularDrag", angularDrag)("centerOfMass", centerOfMass);
}

// Before it runs, a body neither moves nor feels anything.

void Rigidbody::AddForce(Vec3 force) {
  if (!state) return;
  state->force += force;
  // Bullet does not move a sleeping body, so a push has to wake it.
  state->body->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position) {
  if (!state) return;
  const Vec3 center = FromBullet(state->body->getCenterOfMassPosition());
  state->force += force;
  // A force off the centre of mass also turns the body: (0, 2, 0) applied at (1, 0, 0) from the
  // centre adds a torque of (0, 0, 2).
  state->torque += glm::cross(position - center, force);
  state->body->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque) {
  if (!state) return;
  state->torque += torque;
  state->body->activate(true);
}

Vec3 Rigidbody::Velocity() const {
  return state ? FromBullet(state->body->getLinearVelocity()) : Vec3();
}

void Rigidbody::SetVelocity(Vec3 value) {
  if (!state) return;
  state->body->setLinearVelocity(ToBullet(value));
  // Setting zero does not wake a body, so one at rest can sleep on.
  if (value != Vec3()) state->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  return state ? FromBullet(state->body->getAngularVelocity()) : Vec3();
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  if (!state) return;
  state->body->setAngularVelocity(ToBullet(value));
  if (value != Vec3()) state->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return state && state->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (state) state->body->activate(true);
}

void Rigidbody::OnEnable() { Space::Current().Add(*this); }
void Rigidbody::OnDisable() { Space::Current().Remove(*this); }

REGISTER_COMPONENT(Rigidbody);

}  // namespace toyshelf
