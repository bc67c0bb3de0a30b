/*
 * Passes the collision and trigger events of the collider on the same object on to subscribers,
 * and lets callers switch the collision one on and off.
 */
#include "mechanics/sorting/local_collider.h"

#include "engine/physics/collider.h"

namespace toyshelf {

REGISTER_COMPONENT(LocalCollider);
REGISTER_COMPONENT(LocalTrigger);

void LocalCollider::OnCreate() {
  // Looked up once, so a collider added to the object later is not picked up.
  cachedCollider = object->Get<Collider>();
  if (!cachedCollider) return;
  cachedCollider->OnCollisionEnter.Subscribe(
      this, [this](const Collision& collision) { OnEnterCollision(collision); });
}

void LocalCollider::Enable() {
  if (cachedCollider) cachedCollider->SetEnabled(true);
}

void LocalCollider::Disable() {
  if (cachedCollider) cachedCollider->SetEnabled(false);
}

void LocalTrigger::OnCreate() {
  if (const Ref<Collider> collider = object->Get<Collider>()) {
    collider->OnTriggerEnter.Subscribe(this,
                                       [this](Ref<Collider> other) { OnEnterTrigger(other); });
  }
}

}  // namespace toyshelf
