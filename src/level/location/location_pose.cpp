/*
 * Moves a scene object to the pose held in a Location, either through tweens timed by an
 * AnimationInfo or at once by writing the local transform.
 */
#include "level/location/location_pose.h"

#include "engine/tween/tween.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

void ApplyLocation(const Location& location, Ref<SceneObject> object, const AnimationInfo& info,
                   AnyRef id, Action callback) {
  Extensions::DoTransform(object, location.localPosition, location.localEulerAngles, location.scale,
                          info, id, std::move(callback));
}

void ApplyLocalLocation(const Location& location, Ref<SceneObject> object,
                        const AnimationInfo& info, AnyRef id, Action callback) {
  // The three tweens run side by side for the same duration and share `id`, so they can be
  // addressed together. Only the scale tween carries the callback, which keeps it from running
  // three times.
  info.Setup(tween::LocalMove(object, location.localPosition, info.duration), id);
  info.Setup(tween::LocalRotate(object, location.localEulerAngles, info.duration), id);
  Tween scale = info.Setup(tween::Scale(object, location.scale, info.duration), id);
  if (callback) scale.OnComplete(std::move(callback));
}

void ApplyLocalLocationImmediately(const Location& location, SceneObject& object) {
  object.SetLocalPosition(location.localPosition);
  object.SetLocalEulerAngles(location.localEulerAngles);
  object.SetLocalScale(location.scale);
}

}  // namespace toyshelf
