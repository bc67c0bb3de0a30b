/*
 * Merges once, at start rather than at creation, and keeps no state.
 */
#include "level/camera/static_combiner.h"

#include "engine/render/mesh_combiner.h"

namespace toyshelf {

REGISTER_COMPONENT(StaticCombiner);

void StaticCombiner::OnStart() { CombineMeshes(object, "Combined"); }

}  // namespace toyshelf
