#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/layer_mask.h"

namespace toyshelf {

class ObjectPart;

/// How the assembly mechanics find what is under the finger: rays from the camera director's
/// camera through the pointer, `kRayLength` units long.
struct PiecePicker {
  static constexpr float kRayLength = 100;

  /// None without the director's camera.
  static std::optional<Ray> PointerRay();
  /// The ray through a viewport point (fractions of the screen).
  static std::optional<Ray> ViewportRay(Vec2 viewportPoint);
  static std::optional<Hit> Raycast(LayerMask layers);
  static std::optional<Hit> SphereCast(float radius, LayerMask layers);
  /// The piece the thin ray hits, or else the first that a sphere of `radius` meets, for a press
  /// just beside a piece.
  static std::optional<Hit> Pick(float radius, LayerMask layers);
  /// The piece of the rigidbody that moves the hit collider; absent for a collider without one.
  static Ref<ObjectPart> PartOf(const std::optional<Hit>& hit);
  /// Pushes the first `kPushCount` pieces within `radius` of `point` away from it along the table
  /// and up: their velocity is dropped first, then they get the force.
  static void PushAway(Vec3 point, float radius, LayerMask layers, float forceMagnitude,
                       float yForce);
  static constexpr size_t kPushCount = 10;
  /// The mechanics ignore the pointer while the exit dialog is up.
  static bool IsInputIgnored();
};

}  // namespace toyshelf
