/*
 * Keeps the state of a playing sound by the clock and passes it on to `AudioDevice`. `Play` notes
 * the clip, time, pitch and looping, `Position` works out the place in the clip from them, and
 * `OnUpdate` takes in changed fields and stops the sound at its end. The device is never asked how
 * far it is.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/app_local.h"
#include "engine/core/time.h"

namespace toyshelf {
namespace {

constexpr float kLowestPitch = 0.01f;

AppLocal<float> listenerVolume{1};

}  // namespace

void AudioSource::SetListenerVolume(float volume) {
  listenerVolume = Clamp01(volume);
  AudioDevice::SetListenerGain(*listenerVolume);
}

float AudioSource::ListenerVolume() { return *listenerVolume; }

bool AudioSource::HasDevice() { return AudioDevice::IsPresent(); }

AudioSource::~AudioSource() { AudioDevice::FreeVoice(voice); }

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip)("isLooping", isLooping)("isMuted", isMuted)("volume", volume)("pitch",
                                                                                     pitch);
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  // Shares ownership, so the sound keeps its clip if `clip` is replaced before the next update.
  sounding = clip;
  startTime = Time::UnscaledElapsed();
  startPosition = 0;
  // Kept above zero so that the position advances and a clip that does not loop comes to its end.
  playingPitch = std::max(pitch, kLowestPitch);
  playingLoop = isLooping;
  // Made at the first `Play` and kept until the destructor; while it is 0, each `Play` tries
  // again.
  if (!voice) voice = AudioDevice::NewVoice();
  // Comes before the start, so that the sound begins with the right gain and pitch.
  Apply();
  AudioDevice::Start(voice, *sounding);
}

void AudioSource::Stop() {
  sounding = nullptr;
  AudioDevice::Stop(voice);
}

bool AudioSource::IsPlaying() const {
  return sounding && (playingLoop || Position() < sounding->Length());
}

double AudioSource::Position() const {
  return startPosition + (Time::UnscaledElapsed() - startTime) * playingPitch;
}

void AudioSource::OnUpdate() {
  if (!sounding) return;
  // A new clip ends the old sound but does not start by itself.
  if (clip != sounding) return Stop();
  const float newPitch = std::max(pitch, kLowestPitch);
  if (newPitch != playingPitch || isLooping != playingLoop) {
    // The change came after the last update: go on from there at the new speed.
    const double changed = std::max(startTime, Time::UnscaledElapsed() - Time::UnscaledDelta());
    const double length = sounding->Length();
    const double position = startPosition + (changed - startTime) * playingPitch;
    // Wrapped so that a loop switched off plays to the end of its current round: 7 seconds into a
    // 3-second clip becomes 1, where 7 would count as already over.
    startPosition = playingLoop && length > 0 ? std::fmod(position, length) : position;
    startTime = changed;
    playingPitch = newPitch;
    playingLoop = isLooping;
  }
  if (!IsPlaying()) return Stop();
  Apply();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Apply() {
  AudioDevice::Shape(voice, isMuted ? 0 : std::max(volume, 0.0f), playingPitch, playingLoop);
}

REGISTER_COMPONENT(AudioSource);

}  // namespace toyshelf
