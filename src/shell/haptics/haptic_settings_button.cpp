#include "shell/haptics/haptic_settings_button.h"

#include "engine/ui/button.h"
#include "shell/haptics/haptics_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(HapticSettingsButton);

void HapticSettingsButton::OnCreate() {
  object->GetOrAdd<Button>()->OnClick.Subscribe(
      this, [] { HapticsManager::SetHapticEnable(!HapticsManager::IsHapticEnable()); });
}

}  // namespace toyshelf
