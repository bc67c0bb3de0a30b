#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

class ObjectPart;
class SceneObject;

/// The picture of the needed piece that the mechanics stand in a corner of the screen: a still,
/// shadowless copy of the piece under the picture's parent, in the piece's own colours, at world
/// angles `angles`, in the middle of its parent.
struct PiecePicture {
  /// Destroys `picture` and makes it anew for `part`, showing the parent; none without a part or a
  /// parent. `scale` replaces the copy's local scale before it takes its picture pose, when given.
  static void Replace(Ref<ObjectPart>& picture, const Ref<ObjectPart>& part,
                      const Ref<SceneObject>& parent, Vec3 angles,
                      std::optional<Vec3> scale = std::nullopt);
};

}  // namespace toyshelf
