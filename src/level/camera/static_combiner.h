#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Merges the meshes at and beneath its object into one draw for each material once they are all
/// made: for the room, which never moves.
class StaticCombiner final : public Component {
 private:
  void OnStart() override;
};

}  // namespace toyshelf
