#include "level/location/model_scenery.h"

#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"

namespace toyshelf {

void ModelScenery::OnCreate() {
  if (!model) return;
  SceneObject& chunkRoot = *model->object;
  // The pieces go under a holder of their own, so that what is authored under this object, and
  // may be animated, stays out of their merge.
  const Ref<SceneObject> pieces = SceneObject::Create("Pieces", object);
  for (const Ref<MeshRenderer>& look :
       chunkRoot.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    // The pose of the piece under the chunk's root, kept as it was authored.
    const Mat4 pose = glm::inverse(chunkRoot.Matrix()) * look->object->Matrix();
    const Ref<SceneObject> piece = SceneObject::Create(look->object->name, pieces);
    piece->SetLocalPosition(Vec3(pose[3]));
    piece->SetLocalRotation(look->object->Rotation() * glm::inverse(chunkRoot.Rotation()));
    // Scenery is finished and still: what its pieces hide of each other is left out.
    const Ref<ObjectPart> part = look->object->Get<ObjectPart>();
    piece->Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.mesh = part && part->finishedMesh ? part->finishedMesh : look->mesh;
      renderer.materials = look->materials;
      renderer.castsShadows = castsShadows;
    });
  }
  CombineMeshes(pieces);
}

REGISTER_COMPONENT(ModelScenery);

}  // namespace toyshelf
