/*
 * Colliders enter the current `Space` when enabled and leave it when disabled, so only running
 * ones take part in physics. Each kind supplies its bounds in object space, and the base class
 * carries them into the world through the object's matrix.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/space.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger)("friction", friction)("bounciness", bounciness);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
  for (const SceneObject* at = object.Get(); at; at = at->Parent().Get()) {
    for (const auto& component : at->Components()) {
      // A body that is not running is passed over and the search goes on upwards, so a
      // switched-off body hands its colliders to the next running one above.
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->IsRunning()) return body;
    }
  }
  return {};
}

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(object->Matrix()); }

void Collider::OnEnable() { Space::Current().Add(*this); }
void Collider::OnDisable() { Space::Current().Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("center", center)("size", size);
}

Bounds BoxCollider::LocalBounds() const {
  Bounds bounds;
  bounds.Add(center - size / 2.0f);
  bounds.Add(center + size / 2.0f);
  return bounds;
}

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("mesh", mesh)("isConvex", isConvex);
}

void MeshCollider::OnCreate() {
  // A mesh that is already set wins over the renderer's.
  if (const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>(); renderer && !mesh) {
    mesh = renderer->mesh;
  }
}

Bounds MeshCollider::LocalBounds() const { return mesh ? mesh->LocalBounds() : Bounds(); }

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(MeshCollider);

}  // namespace toyshelf
