#include "collection/shelves/box_placement.h"

#include "engine/physics/collider.h"

namespace toyshelf {

void BoxPlacement::OnCreate() {
  // The size of one compartment, standing on the place's origin.
  object->Add<BoxCollider>([](BoxCollider& collider) {
    collider.center = {0, 1.6f, 0};
    collider.size = {2.78f, 3.3f, 3.57f};
    collider.isTrigger = true;
  });
}

bool BoxPlacement::HasNeighborInDirection(SwipeDirection direction,
                                          Ref<BoxPlacement>& placement) const {
  for (const BoxPlacementNeighborData& data : neighborsData) {
    if (data.Direction != direction) continue;
    placement = data.BoxPlacement;
    return true;
  }
  placement = {};
  return false;
}

REGISTER_COMPONENT(BoxPlacement);

}  // namespace toyshelf
