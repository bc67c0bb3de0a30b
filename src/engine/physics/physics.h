#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer_mask.h"

namespace toyshelf {

struct Hit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Questions to the physical world, which see every running collider where it is at this moment.
/// A cast gives its nearest hit; it hits triggers and skips the colliders it starts inside.
struct Physics {
  /// Casts without a mask of their own pass through this layer.
  static constexpr int kIgnoreCastsLayer = 2;
  static constexpr LayerMask kDefaultLayers{~LayerMask::Of(kIgnoreCastsLayer).bits};

  static std::optional<Hit> Raycast(const Ray& ray, float maxDistance,
                                    LayerMask layers = kDefaultLayers);
  static std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                       LayerMask layers = kDefaultLayers);
  static std::optional<Hit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation,
                                    float maxDistance, LayerMask layers = kDefaultLayers);
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                  LayerMask layers = kDefaultLayers);
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                               LayerMask layers = kDefaultLayers);

  /// The two pass through each other for as long as they live.
  static void IgnoreCollision(Ref<Collider> first, Ref<Collider> second);

  /// For the app, after `OnStart` and before `OnUpdate`: simulates this frame's scaled time in
  /// fixed steps, puts moving objects where their bodies went, then raises the contact events.
  /// Only the first call of a frame does anything.
  static void Update();
};

}  // namespace toyshelf
