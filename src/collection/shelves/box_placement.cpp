/*
 * Makes a shelf place something the pointer can hit and finds the place under it, either by the
 * place's own pointer event or by a ray from the game's camera. Swipe neighbours are looked up in
 * the order they were added.
 */
#include "collection/shelves/box_placement.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "level/camera/camera_controller.h"

namespace toyshelf {

void BoxPlacement::OnCreate() {
  // The size of one compartment, standing on the place's origin.
  object->Add<BoxCollider>([](BoxCollider& collider) {
    // Vertically the box reaches from 1.6 - 1.65 = -0.05 to 3.25, so it dips just below the
    // origin.
    collider.center = {0, 1.6f, 0};
    collider.size = {2.78f, 3.3f, 3.57f};
    collider.isTrigger = true;
  });
}

Ref<BoxPlacement> BoxPlacement::UnderPointer() {
  constexpr float kRayLength = 100;
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return {};
  const std::optional<Hit> hit =
      Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), kRayLength);
  if (!hit || !hit->collider) return {};
  // A model on the place may stand in front of its box.
  for (Ref<SceneObject> at = hit->collider->object; at; at = at->Parent()) {
    if (const Ref<BoxPlacement> placement = at->Get<BoxPlacement>()) return placement;
  }
  return {};
}

bool BoxPlacement::HasNeighborInDirection(SwipeDirection direction,
                                          Ref<BoxPlacement>& placement) const {
  for (const BoxPlacementNeighborData& data : neighborsData) {
    if (data.Direction != direction) continue;
    placement = data.BoxPlacement;
    return true;
  }
  // The output is emptied on a miss, so no earlier place survives in it.
  placement = {};
  return false;
}

REGISTER_COMPONENT(BoxPlacement);

}  // namespace toyshelf
