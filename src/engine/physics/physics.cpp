/*
 * The public face of physics: every call goes on to the current `Space`. Casts and overlaps first
 * build a Bullet shape that lives only for the length of the call.
 */
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/space.h"

namespace toyshelf {

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return Space::Current().Raycast(ray, maxDistance, layers);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                       LayerMask layers) {
  // Keeps the sphere from having no size or a negative one: a radius of 0 becomes 0.0001.
  const btSphereShape sphere(std::max(radius, 1e-4f));
  // A sphere looks the same however it is turned, so no rotation is asked for.
  return Space::Current().Sweep(sphere, ray, Quat(), maxDistance, layers);
}

std::optional<Hit> Physics::BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation,
                                    float maxDistance, LayerMask layers) {
  const std::unique_ptr<btCollisionShape> box = MakeBox(halfExtents);
  // `Sweep` takes convex shapes only, so this cast holds only while `MakeBox` returns one.
  return Space::Current().Sweep(static_cast<const btConvexShape&>(*box), ray, rotation, maxDistance,
                                layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  const btSphereShape sphere(std::max(radius, 1e-4f));
  return Space::Current().Overlap(sphere, center, Quat(), layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                               LayerMask layers) {
  const std::unique_ptr<btCollisionShape> box = MakeBox(halfExtents);
  return Space::Current().Overlap(*box, center, rotation, layers);
}

void Physics::IgnoreCollision(Ref<Collider> first, Ref<Collider> second) {
  Space::Current().Ignore(first, second);
}

void Physics::Update() { Space::Current().Update(); }

}  // namespace toyshelf
