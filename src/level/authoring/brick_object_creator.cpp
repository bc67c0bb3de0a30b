#include "level/authoring/brick_object_creator.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {

void TurnIntoDetail(SceneObject& root) {
  root.layer = kPiecesLayer;
  const Ref<Detail> detail = root.GetOrAdd<Detail>();
  for (const Ref<SceneObject>& child : root.Children()) {
    // Exporters number copies "brick.001"; the number is no part of the piece's name.
    child->name = child->name.substr(0, child->name.find('.'));
    child->layer = kPiecesLayer;
    const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
    Ref<Collider> collider = child->Get<Collider>();
    if (!collider) {
      collider = child->Add<BoxCollider>([&](BoxCollider& box) {
        // A new box fits the mesh, as it would in the editor.
        if (!renderer || !renderer->mesh) return;
        box.center = renderer->mesh->LocalBounds().Center();
        box.size = renderer->mesh->LocalBounds().Size();
      });
    }
    const Ref<Rigidbody> rigidbody = child->GetOrAdd<Rigidbody>();
    if (child->Get<ObjectPart>()) continue;
    child->Add<ObjectPart>([&](ObjectPart& part) {
      part.collider = collider;
      part.rigidbody = rigidbody;
      part.meshRenderer = renderer;
    });
    child->Get<ObjectPart>()->TakeSideFromName();
  }
  detail->FindParts();
  detail->SavePartsLocation();
}

}  // namespace toyshelf
