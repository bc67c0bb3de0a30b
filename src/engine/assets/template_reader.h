#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

namespace toyshelf {

/// Builds what `document` describes on and beneath the dormant `root`, over whatever is there
/// already. docs/architecture.md has the format. Throws `AssetError`.
void ReadTemplate(const Data& document, SceneObject& root);

/// The object itself, or else its first component, that is of that kind.
AnyRef FindOfKind(SceneObject& object, const RefKind& kind);

}  // namespace toyshelf
