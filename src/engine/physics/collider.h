#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Collider;
class Rigidbody;
struct ColliderState;

/// Two solid colliders that have begun to touch, as one of them sees it.
struct Collision {
  Ref<Collider> other;
  Vec3 point;
};

/// A shape for collisions and casts that follows its object's pose and scale. Without a rigidbody
/// on or above its object it is static. Its fields may be changed at any time.
class Collider : public Component {
 public:
  ~Collider() override;
  void Describe(Fields& fields) override;

  /// The nearest running rigidbody on or above its object, which moves it.
  Ref<Rigidbody> AttachedRigidbody() const;
  Bounds WorldBounds() const;

  /// Raised on a trigger when another collider comes into it or leaves it. A collider that is
  /// switched off or destroyed leaves, so `other` may be absent by then.
  Event<Ref<Collider>> OnTriggerEnter;
  Event<Ref<Collider>> OnTriggerExit;
  /// Raised on both when two solid colliders begin to touch and one of them is moving.
  Event<const Collision&> OnCollisionEnter;

  /// A trigger stops nothing, but casts hit it.
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Space;

  /// In its object's space, before its scale.
  virtual Bounds LocalBounds() const = 0;

  ColliderState* state = nullptr;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 center;
  Vec3 size{1};

 private:
  Bounds LocalBounds() const override;
};

/// Takes its shape from the plain version of a mesh.
class MeshCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// Without one, that of the renderer on its object.
  std::shared_ptr<Mesh> mesh;
  /// A collider that is not convex stands still: on a rigidbody it is taken as its convex hull.
  bool isConvex = false;

 private:
  void OnCreate() override;
  Bounds LocalBounds() const override;
};

}  // namespace toyshelf
