#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Collider;
struct Collision;

/// Relays the collisions of the collider on its own object, and switches it on and off: the cap
/// over the sorting boxes, off which a wrongly dropped piece bounces.
class LocalCollider final : public Component {
 public:
  Event<const Collision&> OnEnterCollision;

  /// Nothing without a collider.
  void Enable();
  void Disable();

 private:
  void OnCreate() override;

  Ref<Collider> cachedCollider;
};

/// The twin of `LocalCollider` for a trigger: relays what comes into it.
class LocalTrigger final : public Component {
 public:
  Event<Ref<Collider>> OnEnterTrigger;

 private:
  void OnCreate() override;
};

}  // namespace toyshelf
