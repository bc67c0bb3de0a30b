/*
 * A click reaches the audio component only while `allow` is set and such a component exists.
 */
#include "shell/audio/button_sound_behaviour.h"

#include "shell/audio/audio_mrg.h"

namespace toyshelf {

REGISTER_COMPONENT(ButtonSoundBehaviour);

void ButtonSoundBehaviour::OnPointerClick(const PointerEvent&) {
  const Ref<AudioMrg> audio = AudioMrg::Instance();
  if (allow && audio) audio->PlayButtonClick();
}

}  // namespace toyshelf
