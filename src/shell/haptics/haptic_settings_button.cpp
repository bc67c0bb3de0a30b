/*
 * Shows the saved haptic switch on the button's images at creation, then has each click write the
 * opposite of the saved value through HapticsManager, so no copy of the state is kept here.
 */
#include "shell/haptics/haptic_settings_button.h"

#include "engine/ui/button.h"
#include "shell/haptics/haptics_manager.h"
#include "ui/components/change_image_button_component.h"

namespace toyshelf {

REGISTER_COMPONENT(HapticSettingsButton);

void HapticSettingsButton::OnCreate() {
  // The switch flips its own images on each click.
  if (const auto images = object->Get<ChangeImageButtonComponent>()) {
    images->ChangeImage(HapticsManager::IsHapticEnable());
  }
  object->GetOrAdd<Button>()->OnClick.Subscribe(
      this, [] { HapticsManager::SetHapticEnable(!HapticsManager::IsHapticEnable()); });
}

}  // namespace toyshelf
