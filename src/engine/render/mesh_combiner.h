#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

class SceneObject;

/// Merges the running mesh renderers at and under `root` into one mesh with a sub-mesh for each
/// material, drawn by a new object named `name` under `root`, and switches the merged renderers
/// off. For things that stand still: what was many draws becomes one for each material, and plain
/// lit colours alike but for their colour become one material, with the colours in the vertices.
/// Renderers that cast or receive shadows differently stay apart. Gives an absent reference when
/// there was nothing to merge. With `viewpoints`, world points it will only be seen from by views
/// whose vertical half-angle has tangent `slope`, each mesh is taken as it would be drawn from the
/// nearest of them, and the one-sided opaque faces that turn away from all of them are left out.
Ref<SceneObject> CombineMeshes(Ref<SceneObject> root, const std::string& name = "Combined",
                               const std::vector<Vec3>& viewpoints = {}, float slope = 1);

/// Undoes the merge of `CombineMeshes` under `root` by that `name`: the merged renderers that are
/// still there draw again, and the merged mesh goes. Nothing happens when there is none.
void SplitMeshes(Ref<SceneObject> root, const std::string& name = "Combined");

}  // namespace toyshelf
