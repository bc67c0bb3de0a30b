/*
 * Collects a key once. Select passes the tap to the base class, then takes the key out of physics,
 * announces it and plays its effect and sound. Disable only silences it visually and leaves the
 * object in place.
 */
#include "meta/chests/key.h"

#include "engine/render/mesh_renderer.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(Key);

void Key::Describe(Fields& fields) {
  ObjectPart::Describe(fields);
  fields("tapEffect", tapEffect)("idleEffectHandler", idleEffectHandler);
}

void Key::OnStart() {
  if (idleEffectHandler) idleEffectHandler->PlayLoopingEffect(true);
}

void Key::Select() {
  ObjectPart::Select();
  // Later taps still reach the base class but stop here, so OnCollected fires once per key.
  if (isCollected) return;
  DisableRigidbody(true);
  // Set before the event, so a listener that asks IsCollected already hears true.
  isCollected = true;
  OnCollected(this);
  if (tapEffect) {
    // The burst stays where the key was tapped while the key flies off.
    tapEffect->object->SetParent(object->Parent());
    tapEffect->object->SetActive(true);
    tapEffect->PlayEffect();
  }
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(AudioClipPath::key);
}

void Key::Disable() {
  for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
    renderer->SetEnabled(false);
  }
  if (idleEffectHandler) idleEffectHandler->StopEffect();
}

}  // namespace toyshelf
