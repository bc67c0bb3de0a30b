#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero,
// rotations and matrices at identity.

namespace toyshelf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 angles);
/// The Euler angles of `rotation`, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis is `forward` and whose y axis leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The angle between two directions, in [0, 180].
float Angle(Vec3 from, Vec3 to);
/// `Angle`, negative when the turn runs backwards about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// The matrix that scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = Quat(), Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

/// A rectangle by its bottom-left and top-right corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 point) const;
};

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  void Add(Vec3 point);
  void Add(const Bounds& other);
  bool Contains(Vec3 point) const;
  /// The bounds of this box once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;  ///< Of unit length.
  Vec3 point;

  Vec3 ClosestPoint(Vec3 to) const;
  /// Where `ray` meets the plane; nothing when it runs along it or away from it.
  std::optional<Vec3> Cast(const Ray& ray) const;
};

}  // namespace toyshelf
