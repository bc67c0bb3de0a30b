#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Switches the sound on and off with the button on its object.
class MusicSettingsButton final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace toyshelf
