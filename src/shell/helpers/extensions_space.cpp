/*
 * Holds the vector and scene object half of Extensions. The vector helpers return new values,
 * while the object helpers act on the scene at once, at the end of the frame or through tweens
 * that AnimationInfo times.
 */
#include "engine/host/device.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

// NaN marks a component that was not given; it needs `isnan` because NaN compares unequal even to
// itself.
float KeepOr(float given, float kept) { return std::isnan(given) ? kept : given; }

}  // namespace

Vec3 Extensions::RandomAngle() {
  Random& random = Random::Shared();
  const float x = random.Float(0, 360);
  const float y = random.Float(0, 360);
  return {x, y, random.Float(0, 360)};
}

Vec3 Extensions::SetValues(Vec3 v, float x, float y, float z) {
  return {KeepOr(x, v.x), KeepOr(y, v.y), KeepOr(z, v.z)};
}

Vec3 Extensions::AddValues(Vec3 v, float x, float y, float z) {
  // A component that was not given adds 0 here, where SetValues falls back on the old value.
  return {v.x + KeepOr(x, 0), v.y + KeepOr(y, 0), v.z + KeepOr(z, 0)};
}

// A positive angle turns +x towards +z: (1, 0, 0) by a quarter turn gives (0, 0, 1).
Vec3 Extensions::RotatePointByYAxis(Vec3 v, float angleInRadians) {
  const float cos = std::cos(angleInRadians);
  const float sin = std::sin(angleInRadians);
  return {v.x * cos - v.z * sin, v.y, v.z * cos + v.x * sin};
}

Vec2 Extensions::ScreenToPoint(Vec2 pixels) { return pixels / Screen::Size(); }

void Extensions::DestroyGameObject(Ref<Component> component) {
  if (component) Destroy(component->object);
}

void Extensions::DestroyImmediateGameObject(Ref<Component> component) {
  if (component) DestroyImmediately(component->object);
}

void Extensions::ScaleAround(SceneObject& target, Vec3 pivot, Vec3 newScale) {
  // Must be read before the new scale is set, or it would always compare the new scale with
  // itself. Going from scale 1 to 2 about a pivot at x = 1, an object at x = 3 ends at 1 + 2 * 2 =
  // 5.
  const float ratio = newScale.x / target.LocalScale().x;
  // The position is local, so `pivot` has to be in the parent's space as well.
  const Vec3 position = target.LocalPosition();
  target.SetLocalScale(newScale);
  target.SetLocalPosition(pivot + (position - pivot) * ratio);
}

// The tweens share `id`, so killing that id ends them together. Only the move carries `callback`;
// it is made even when the target is already in place.
void Extensions::DoTransform(Ref<SceneObject> target, Vec3 newPosition,
                             std::optional<Vec3> newRotation, std::optional<Vec3> newScale,
                             const AnimationInfo& info, AnyRef id, Action callback) {
  info.Setup(tween::Move(target, newPosition, info.duration), id).OnComplete(std::move(callback));
  if (newRotation) info.Setup(tween::Rotate(target, *newRotation, info.duration), id);
  if (newScale) info.Setup(tween::Scale(target, *newScale, info.duration), id);
}

}  // namespace toyshelf
