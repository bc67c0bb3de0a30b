/*
 * Answers casts and overlaps by handing Bullet a callback that sifts what it reports. A cast first
 * collects the colliders that its start overlaps, then keeps the nearest hit that is on the wanted
 * layers and not among those. Casts rely on `Overlap` for that first step, and the callbacks map
 * Bullet's objects back to colliders through `Space::ColliderOf`.
 */
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/space.h"

namespace toyshelf {
namespace {

constexpr float kFarthest = 1e5f;
/// A ray starts inside the colliders that a ball this small at its origin overlaps.
constexpr float kPoint = 1e-4f;

// Bullet passes no shape info for simple shapes; -1 then stands for no particular part.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

/// Takes the nearest hit on the layers that is not among the colliders to skip.
struct Nearest {
  LayerMask layers;
  // Held by reference, so the list must outlive the cast.
  const std::vector<Ref<Collider>>& skipped;
  std::optional<Hit> hit;

  bool Wants(const Collider* collider) const {
    // The const_cast is only there to make a `Ref` to compare with; the collider is not changed.
    return collider && layers.Has(collider->object->layer) &&
           std::ranges::find(skipped, Ref<Collider>(const_cast<Collider*>(collider))) ==
               skipped.end();
  }
};

class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(Nearest& nearest, const Ray& ray, float length)
      : nearest(nearest), ray(ray), length(length) {
    // Triangles struck from behind are ignored, so a ray can leave a mesh through its back faces.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  // Turns off Bullet's own group and mask filter, so that `Nearest::Wants` alone decides.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isWorldNormal) override {
    Collider* collider =
        Space::ColliderOf(result.m_collisionObject, PartOf(result.m_localShapeInfo));
    // Bullet does not report hits in order of distance. After hits at 0.6 and 0.3 of the way, one
    // at 0.5 is refused. An unwanted collider leaves the fraction as it was, so it does not hide
    // what lies behind it.
    if (!nearest.Wants(collider) || result.m_hitFraction >= m_closestHitFraction) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    const btVector3 normal =
        isWorldNormal
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 20 is a distance of 5. This
    // holds because the ray's direction has been normalized.
    const float distance = result.m_hitFraction * length;
    nearest.hit = Hit{collider, ray.At(distance), Normalized(FromBullet(normal)), distance};
    return m_closestHitFraction;
  }

 private:
  Nearest& nearest;
  Ray ray;
  float length;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCallback(Nearest& nearest, float length) : nearest(nearest), length(length) {}

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool isWorldNormal) override {
    Collider* collider =
        Space::ColliderOf(result.m_hitCollisionObject, PartOf(result.m_localShapeInfo));
    if (!nearest.Wants(collider) || result.m_hitFraction >= m_closestHitFraction) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    const btVector3 normal =
        isWorldNormal
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Despite its name, `m_hitPointLocal` is in world space for a convex sweep, so unlike the
    // normal it needs no turning.
    nearest.hit = Hit{collider, FromBullet(result.m_hitPointLocal), Normalized(FromBullet(normal)),
                      result.m_hitFraction * length};
    return m_closestHitFraction;
  }

 private:
  Nearest& nearest;
  float length;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& query, LayerMask layers)
      : query(query), layers(layers) {}

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int,
                           int firstPart, const btCollisionObjectWrapper* second, int,
                           int secondPart) override {
    // Bullet may pass the query as either of the two, so the collider is looked up on the other
    // side, with that side's part.
    const bool isFirstQuery = first->getCollisionObject() == &query;
    Collider* collider = Space::ColliderOf((isFirstQuery ? second : first)->getCollisionObject(),
                                           isFirstQuery ? secondPart : firstPart);
    // Bullet reports each contact point, so one collider can come up several times but is listed
    // once.
    if (collider && layers.Has(collider->object->layer) &&
        std::ranges::find(found, Ref<Collider>(collider)) == found.end()) {
      found.push_back(collider);
    }
    return 0;
  }

  std::vector<Ref<Collider>> found;

 private:
  const btCollisionObject& query;
  LayerMask layers;
};

}  // namespace

std::optional<Hit> Space::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const Vec3 direction = Normalized(ray.direction);
  // Written as a negation so that a NaN distance is turned away along with zero and negative ones.
  if (!(maxDistance > 0) || direction == Vec3()) return std::nullopt;
  Sync();
  // Keeps an infinite distance out of the end point, where infinity times a zero component of the
  // direction would give NaN.
  const float length = std::min(maxDistance, kFarthest);
  const btSphereShape point(kPoint);
  // All layers are asked for, as `Nearest` filters by layer itself.
  const std::vector<Ref<Collider>> inside = Overlap(point, ray.origin, Quat(), LayerMask::All());
  Nearest nearest{layers, inside, std::nullopt};
  RayCallback callback(nearest, {ray.origin, direction}, length);
  world->rayTest(ToBullet(ray.origin), ToBullet(ray.origin + direction * length), callback);
  return nearest.hit;
}

std::optional<Hit> Space::Sweep(const btConvexShape& shape, const Ray& ray, Quat rotation,
                                float maxDistance, LayerMask layers) {
  const Vec3 direction = Normalized(ray.direction);
  if (!(maxDistance > 0) || direction == Vec3()) return std::nullopt;
  Sync();
  const float length = std::min(maxDistance, kFarthest);
  const std::vector<Ref<Collider>> inside = Overlap(shape, ray.origin, rotation, LayerMask::All());
  Nearest nearest{layers, inside, std::nullopt};
  SweepCallback callback(nearest, length);
  world->convexSweepTest(&shape, ToBullet(ray.origin, rotation),
                         ToBullet(ray.origin + direction * length, rotation), callback);
  return nearest.hit;
}

std::vector<Ref<Collider>> Space::Overlap(const btCollisionShape& shape, Vec3 position,
                                          Quat rotation, LayerMask layers) {
  Sync();
  // The query object is never added to the world; `contactTest` only compares it with what is
  // there.
  btCollisionObject query;
  query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  query.setWorldTransform(ToBullet(position, rotation));
  OverlapCallback callback(query, layers);
  world->contactTest(&query, callback);
  // Makes the order of the result independent of the order in which Bullet found the pairs.
  std::ranges::sort(callback.found);
  // `found` is a member, which a plain return would copy.
  return std::move(callback.found);
}

}  // namespace toyshelf
