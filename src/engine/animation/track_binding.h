#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace toyshelf {

class SceneObject;

/// Where one track of a clip writes its values: a pose, an object's switch or a component's field.
struct TrackBinding {
  const AnimationTrack* track = nullptr;
  /// Does nothing once what it writes to is gone.
  std::function<void(Vec4 value)> apply;
};

/// Finds what each track of `clip` animates on and beneath `root`. A track whose object is missing
/// is left out; one whose object lacks the property is left out with a logged error.
std::vector<TrackBinding> BindClip(const AnimationClip& clip, SceneObject& root);

}  // namespace toyshelf
