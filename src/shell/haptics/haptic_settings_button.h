#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Switches haptics on and off with the button on its object.
class HapticSettingsButton final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace toyshelf
