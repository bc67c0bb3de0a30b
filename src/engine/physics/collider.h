#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Rigidbody;

/// A shape for collisions and casts that follows its object's pose and scale. Without a rigidbody
/// on or above its object it is static. Its fields may be changed at any time.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Rigidbody> AttachedRigidbody() const;
  Bounds WorldBounds() const;

  /// Raised on a trigger when another collider comes into it or leaves it.
  Event<Ref<Collider>> OnTriggerEnter;
  Event<Ref<Collider>> OnTriggerExit;

  /// A trigger stops nothing, but casts hit it.
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 center;
  Vec3 size{1};
};

class MeshCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// Without one, the mesh of the object's renderer. Its plain version gives the shape.
  std::shared_ptr<Mesh> mesh;
  /// Only a convex shape can be part of a moving body.
  bool isConvex = false;
};

}  // namespace toyshelf
