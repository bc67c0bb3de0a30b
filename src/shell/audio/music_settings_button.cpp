#include "shell/audio/music_settings_button.h"

#include "engine/ui/button.h"
#include "shell/audio/audio_mrg.h"
#include "ui/components/change_image_button_component.h"

namespace toyshelf {

REGISTER_COMPONENT(MusicSettingsButton);

void MusicSettingsButton::OnCreate() {
  // The switch flips its own images on each click.
  if (const auto images = object->Get<ChangeImageButtonComponent>()) {
    images->ChangeImage(AudioMrg::IsSoundActive());
  }
  object->GetOrAdd<Button>()->OnClick.Subscribe(
      this, [] { AudioMrg::ToggleSound(!AudioMrg::IsSoundActive()); });
}

}  // namespace toyshelf
