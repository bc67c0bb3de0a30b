/*
 * Plays clips through OpenAL. `Playback` owns the device, the context, the voices and one buffer
 * for each clip started, and sits in an `AppLocal`, so it closes as the app ends. `IsPresent` and
 * `NewVoice` go through `Opening`, which may create it; the other calls use `Opened` and do
 * nothing when it is not there. A voice is used only if the open device lists it as its own.
 */
#include "engine/audio/audio_device.h"

#include <map>
#include <set>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

struct Playback;

/// The device while it is open, so that what is going can let go of it without opening one.
Playback* open = nullptr;

struct Playback {
  Playback() {
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    // Even after a failure the object stays in `playback`, with `open` null, so the device is
    // tried once in an app and not at each sound.
    if (!context || !alcMakeContextCurrent(context)) {
      LogInfo("There is no audio device: the game plays silent");
      Close();
      return;
    }
    // The volume may have been set before there was a device to take it.
    alListenerf(AL_GAIN, AudioSource::ListenerVolume());
    open = this;
  }
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback() { Close(); }

  // The order matters: a buffer cannot be deleted while a source holds it, and both need the
  // context, which in turn goes before its device. Running it twice does no harm, as the
  // destructor does after a failed start, because everything is emptied or set to null.
  void Close() {
    if (open == this) open = nullptr;
    for (const ALuint voice : voices) alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    voices.clear();
    buffers.clear();
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Keyed by address without owning the clip, so `Forget` has to run before a clip's memory is
  // given up.
  std::map<const AudioClip*, ALuint> buffers;
  std::set<ALuint> voices;
};

AppLocal<Playback> playback;

/// The device if it is open.
Playback* Opened() { return open; }

/// The device, opened now when it was not; null when there is none.
Playback* Opening() {
  (void)*playback;
  // The first use of `*playback` runs the constructor; `open` then tells whether that worked.
  return open;
}

// Turns away 0, voices already freed and those that this device did not make.
bool Owns(const Playback* device, unsigned voice) {
  return device && voice != 0 && device->voices.contains(voice);
}

}  // namespace

bool AudioDevice::IsPresent() { return Opening() != nullptr; }

unsigned AudioDevice::NewVoice() {
  Playback* device = Opening();
  if (!device) return 0;
  ALuint voice = 0;
  // Clears any earlier error, so that the check below sees only this call's.
  alGetError();
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) return 0;
  device->voices.insert(voice);
  return voice;
}

void AudioDevice::FreeVoice(unsigned voice) {
  Playback* device = Opened();
  if (!Owns(device, voice)) return;
  alDeleteSources(1, &voice);
  device->voices.erase(voice);
}

void AudioDevice::Start(unsigned voice, const AudioClip& clip) {
  Playback* device = Opened();
  if (!Owns(device, voice) || clip.samples.empty()) return;
  auto found = device->buffers.find(&clip);
  // The samples are uploaded at a clip's first start, and later starts on any voice share the
  // buffer.
  if (found == device->buffers.end()) {
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * 2), clip.rate);
    if (alGetError() != AL_NO_ERROR) {
      // With nothing stored in the map, the next start tries the upload again.
      alDeleteBuffers(1, &buffer);
      return;
    }
    found = device->buffers.emplace(&clip, buffer).first;
  }
  // OpenAL refuses to change the buffer of a source that is playing.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(found->second));
  alSourcePlay(voice);
}

void AudioDevice::Stop(unsigned voice) {
  if (Owns(Opened(), voice)) alSourceStop(voice);
}

void AudioDevice::Shape(unsigned voice, float gain, float pitch, bool isLooping) {
  if (!Owns(Opened(), voice)) return;
  alSourcef(voice, AL_GAIN, gain);
  alSourcef(voice, AL_PITCH, pitch);
  alSourcei(voice, AL_LOOPING, isLooping ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetListenerGain(float gain) {
  if (Opened()) alListenerf(AL_GAIN, gain);
}

void AudioDevice::Forget(const AudioClip& clip) {
  Playback* device = Opened();
  if (!device) return;
  const auto found = device->buffers.find(&clip);
  if (found == device->buffers.end()) return;
  // A voice that still holds the buffer would keep it from being deleted.
  for (const ALuint voice : device->voices) {
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (static_cast<ALuint>(buffer) == found->second) {
      alSourceStop(voice);
      alSourcei(voice, AL_BUFFER, 0);
    }
  }
  alDeleteBuffers(1, &found->second);
  device->buffers.erase(found);
}

}  // namespace toyshelf
