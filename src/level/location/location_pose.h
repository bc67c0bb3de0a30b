#pragma once

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "level/model/location.h"

namespace toyshelf {

struct AnimationInfo;

// Moving an object to a `Location`.

/// Tweens the world position to `localPosition`, the world rotation to `localEulerAngles` the
/// shortest way and the local scale to `scale`, tagged `id`; `callback` follows the move.
void ApplyLocation(const Location& location, Ref<SceneObject> object, const AnimationInfo& info,
                   AnyRef id, Action callback = {});
/// The same in local space; `callback` follows the scale.
void ApplyLocalLocation(const Location& location, Ref<SceneObject> object,
                        const AnimationInfo& info, AnyRef id, Action callback = {});
void ApplyLocalLocationImmediately(const Location& location, SceneObject& object);

}  // namespace toyshelf
