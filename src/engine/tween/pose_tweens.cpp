/*
 * Builds the ready-made tweens for numbers, vectors and a scene object's pose on top of
 * tween::Custom. A pose tween reads its start value only when its first step is due, so a move
 * queued behind another sets off from where that one left the object. The steps receive progress
 * that is already eased and may pass 1, and the blends then run on beyond the target value.
 */
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace toyshelf::tween {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
Quat Between(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

// The outer lambda reads `from` once and the returned step keeps it, so further loops replay from
// the same start. Each step writes the whole property, so of two such tweens on it the later in a
// frame wins.
template <class T>
Tween Pose(Ref<SceneObject> object, T (SceneObject::*get)() const, void (SceneObject::*set)(T),
           T to, float duration) {
  return Custom(object, duration, [=]() -> Step {
    return [=, from = (*object.*get)()](float t) { (*object.*set)(Between(from, to, t)); };
  });
}

// Reads the position afresh at each step and replaces one axis, so MoveX and MoveY can run
// together on one object.
Tween MoveAlong(int axis, Ref<SceneObject> object, float to, float duration) {
  return Custom(object, duration, [=]() -> Step {
    return [=, from = object->Position()[axis]](float t) {
      Vec3 position = object->Position();
      position[axis] = std::lerp(from, to, t);
      object->SetPosition(position);
    };
  });
}

}  // namespace

Tween Value(AnyRef target, float from, float to, float duration, std::function<void(float)> set) {
  return Custom(target, duration,
                [=]() -> Step { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

// Tweens a plain 0 to 1 and blends inside the step: between 0 and 10, an eased 1.1 gives 11.
Tween Value(AnyRef target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
  return Value(target, 0.0f, 1.0f, duration, [=](float t) { set(Between(from, to, t)); });
}

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
  return Pose(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween MoveX(Ref<SceneObject> object, float to, float duration) {
  return MoveAlong(0, object, to, duration);
}
Tween MoveY(Ref<SceneObject> object, float to, float duration) {
  return MoveAlong(1, object, to, duration);
}
Tween MoveZ(Ref<SceneObject> object, float to, float duration) {
  return MoveAlong(2, object, to, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
  return Pose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Rotate(Ref<SceneObject> object, Vec3 to, float duration) {
  return Pose(object, &SceneObject::Rotation, &SceneObject::SetRotation, FromEuler(to), duration);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 to, float duration) {
  return Pose(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, FromEuler(to),
              duration);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
  return Pose<Vec3>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) {
  return Scale(object, Vec3(to), duration);
}

}  // namespace toyshelf::tween
