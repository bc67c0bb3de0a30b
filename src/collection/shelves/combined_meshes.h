#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Merges the meshes at and under its object into one mesh a material as soon as it runs, for
/// furniture that never moves apart: a shelf's frame, a sideboard, a stretch of the room.
class CombinedMeshes final : public Component {
 private:
  void OnStart() override;
};

}  // namespace toyshelf
