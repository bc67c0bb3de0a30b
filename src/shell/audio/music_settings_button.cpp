#include "shell/audio/music_settings_button.h"

#include "engine/ui/button.h"
#include "shell/audio/audio_mrg.h"

namespace toyshelf {

REGISTER_COMPONENT(MusicSettingsButton);

void MusicSettingsButton::OnCreate() {
  object->GetOrAdd<Button>()->OnClick.Subscribe(
      this, [] { AudioMrg::ToggleSound(!AudioMrg::IsSoundActive()); });
}

}  // namespace toyshelf
