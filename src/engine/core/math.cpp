/*
 * Vector, rotation and box arithmetic on top of GLM, without any state. Normalized answers zero
 * for a vector too short to have a direction, and AngleAxis and LookRotation test for that zero
 * and fall back to no rotation. ToEuler undoes the order of turns that FromEuler applies.
 */
#include "engine/core/math.h"

#include <cmath>

namespace toyshelf {
namespace {

constexpr float kTiny = 1e-6f;

// Takes a signed angle from atan2 into [0, 360): -90 becomes 270.
float WrapDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  // Rounding noise just below zero would otherwise read back as a whole turn.
  if (std::abs(degrees) < 1e-4) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Quat FromEuler(Vec3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is where the z axis ends up. The length of its horizontal part is the cosine of the
  // turn about x.
  const double level = std::hypot(m[2].x, m[2].z);
  // The level is never negative, so x stays within a quarter turn of zero: 100, 0, 0 reads back as
  // 80, 180, 180, which is the same rotation.
  const float x = WrapDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, the turns about y and z are the same turn: y takes all of it.
  if (level < 1e-5) return {x, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {x, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // With `up` along z any sideways axis will do. The helper axis is picked so that it cannot be
  // parallel to z as well.
  if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Vec3 from, Vec3 to) {
  // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine does not.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

// From 10 to 350 the difference of 340 becomes -20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void Bounds::Add(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box reports a size and center of zero, so it would otherwise come out as a point.
  if (IsEmpty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() / 2.0f;
  Vec3 reach;
  // Absolute values add up the farthest that each half axis reaches: half sizes of 1, turned by 45
  // degrees about z, reach 1.41 in x and y.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Vec3 Plane::ClosestPoint(Vec3 to) const { return to - normal * glm::dot(to - point, normal); }

std::optional<Vec3> Plane::Cast(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < kTiny) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  return distance < 0 ? std::nullopt : std::optional(ray.At(distance));
}

}  // namespace toyshelf
