#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Stands in a scene of its own that leads to the game: as it starts, it replaces every loaded
/// scene by "Main", the game scene, which then runs without the splash.
class LoadingScene_ final : public Component {
 public:
  static constexpr const char* kGameScene = "Main";

 private:
  void OnStart() override;
};

}  // namespace toyshelf
