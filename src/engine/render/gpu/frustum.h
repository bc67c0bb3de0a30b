#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace toyshelf::gpu {

/// What a view-projection matrix sees, as six planes facing inwards.
struct Frustum {
  std::array<Vec4, 6> planes;

  explicit Frustum(const Mat4& viewProjection);
  /// False only for a box wholly outside one of the planes.
  bool Sees(const Bounds& bounds) const;
};

/// The sun's view-projection that holds, of everything in `receivers`, what the camera sees where
/// any of `casters` may shadow it, and reaches back to each of those. Nothing when the camera sees
/// none of it or no caster stands over it.
struct ShadowView {
  Mat4 viewProjection{1};
  float texelSize = 0;  ///< In units, on the ground.
  /// From the world to the sun's space, where z runs away from the sun.
  Mat4 toSun{1};
  /// The boxes of the casters that reach the map, in the sun's space.
  std::vector<Bounds> casters;

  /// Whether a caster stands between the sun and some of `bounds` (in the world), or within
  /// `margin` units of that across the sun's rays.
  bool MayShadow(const Bounds& bounds, float margin) const;
};
std::optional<ShadowView> FitShadow(const Mat4& cameraViewProjection, const Bounds& receivers,
                                    const std::vector<Bounds>& casters, Quat sunRotation,
                                    int mapSize);

}  // namespace toyshelf::gpu
