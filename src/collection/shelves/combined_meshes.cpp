/*
 * Hands its whole object tree to the mesh combiner once, at start.
 */
#include "collection/shelves/combined_meshes.h"

#include "engine/render/mesh_combiner.h"

namespace toyshelf {

void CombinedMeshes::OnStart() { CombineMeshes(object); }

REGISTER_COMPONENT(CombinedMeshes);

}  // namespace toyshelf
