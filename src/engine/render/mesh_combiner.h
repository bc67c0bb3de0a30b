#pragma once

#include <string>

#include "engine/core/ref.h"

namespace toyshelf {

class SceneObject;

/// Merges the running mesh renderers at and under `root` into one mesh with a sub-mesh for each
/// material, drawn by a new object named `name` under `root`, and switches the merged renderers
/// off. For things that stand still: what was many draws becomes one for each material. Renderers
/// that cast or receive shadows differently stay apart. Gives an absent reference when there was
/// nothing to merge.
Ref<SceneObject> CombineMeshes(Ref<SceneObject> root, const std::string& name = "Combined");

}  // namespace toyshelf
