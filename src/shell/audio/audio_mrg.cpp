/*
 * Plays, stops and queries sounds by path, matching sources by the clip that the path loads. The
 * sound switch works through the listener's volume while muting marks the sources themselves, so
 * neither undoes the other. `OnCreate` builds the pool and reads both switches, so it must run
 * before anything is played.
 */
#include "shell/audio/audio_mrg.h"

#include "engine/audio/audio_source.h"
#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "engine/scene/scenes.h"
#include "shell/audio/audio_clip_path.h"

namespace toyshelf {
namespace {

// A switch is on only when it holds exactly 1.
bool ReadSwitch(const char* key) { return Store::GetInt(key, 1) == 1; }

}  // namespace

REGISTER_COMPONENT(AudioMrg);

void AudioMrg::OnCreate() {
  *instance = this;
  audioSourcePool.emplace(object);
  *isSoundActive = ReadSwitch(isSoundActive_);
  *isVibrateActive = ReadSwitch(isVibrateActive_);
}

void AudioMrg::OnStart() {
  // Skips the start when the pool is already playing the music, so that it does not sound twice.
  if (!IsPlaying(AudioClipPath::bgm)) PlaySound(AudioClipPath::bgm, true);
  ApplySoundState();
}

// The returned clip is dropped; the call is made for the load itself.
void AudioMrg::OnPrepare(SceneObject&) { Clip(AudioClipPath::bgm); }

void AudioMrg::PlaySound(std::string_view path, bool loop) {
  // Without a clip nothing plays, but the volume is still applied below.
  if (const auto clip = Clip(path)) audioSourcePool->Play(clip, loop);
  ApplySoundState();
}

void AudioMrg::StopSound(std::string_view path) {
  const auto clip = Clip(path);
  if (!clip) return;
  // Searches the scenes' sources and not just the pool, and stops each one that is playing this
  // clip.
  for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
    if (source->clip == clip && source->IsPlaying()) source->Stop();
  }
}

bool AudioMrg::IsPlaying(std::string_view path) const {
  const auto clip = Clip(path);
  for (const Ref<AudioSource>& source : audioSourcePool->InUse()) {
    // The first source in use with this clip decides the answer. Testing `clip` keeps a failed
    // load from matching a source that has no clip.
    if (clip && source && source->clip == clip) return source->IsPlaying();
  }
  return false;
}

bool AudioMrg::IsMute(std::string_view path) const {
  const auto clip = Clip(path);
  for (const Ref<AudioSource>& source : audioSourcePool->InUse()) {
    if (clip && source && source->clip == clip) return source->isMuted;
  }
  return false;
}

void AudioMrg::PhoneShock() {
  if (*isVibrateActive) Publisher::Current().Vibrate();
}

void AudioMrg::MuteSound() {
  for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) source->isMuted = true;
}

void AudioMrg::UnMuteSound() {
  for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) source->isMuted = false;
}

void AudioMrg::StopAllSound() {
  for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) source->Stop();
}

void AudioMrg::PlayButtonClick() { PlaySound(AudioClipPath::buttonClick); }

void AudioMrg::ToggleSound(bool soundOn) {
  *isSoundActive = soundOn;
  ApplySoundState();
  Store::SetInt(isSoundActive_, soundOn ? 1 : 0);
}

void AudioMrg::ToggleVibrate(bool vibrateOn) {
  *isVibrateActive = vibrateOn;
  Store::SetInt(isVibrateActive_, vibrateOn ? 1 : 0);
}

// Off means volume 0 and stops no source, so turning the sound on again needs no restart.
void AudioMrg::ApplySoundState() { AudioSource::SetListenerVolume(*isSoundActive ? 1 : 0); }

std::shared_ptr<AudioClip> AudioMrg::Clip(std::string_view path) {
  return Assets::Load<AudioClip>(path);
}

}  // namespace toyshelf
