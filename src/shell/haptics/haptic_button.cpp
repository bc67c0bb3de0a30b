/*
 * The button is looked up once, at creation, and without one on the object nothing is subscribed.
 */
#include "shell/haptics/haptic_button.h"

#include "engine/ui/button.h"
#include "shell/haptics/haptics_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(HapticButton);

void HapticButton::OnCreate() {
  if (const Ref<Button> button = object->Get<Button>()) {
    button->OnClick.Subscribe(this, [this] { HapticsManager::Haptic(hapticType); });
  }
}

}  // namespace toyshelf
