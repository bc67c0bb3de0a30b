#pragma once

#include "engine/audio/audio_source.h"

namespace toyshelf {

/// The running app's audio device, opened when a sound first asks for it. Without one every call
/// does nothing, and a voice is 0. Only the calls that start sounds open the device.
class AudioDevice {
 public:
  static bool IsPresent();
  /// A voice plays one clip at a time.
  static unsigned NewVoice();
  static void FreeVoice(unsigned voice);
  static void Start(unsigned voice, const AudioClip& clip);
  static void Stop(unsigned voice);
  static void Shape(unsigned voice, float gain, float pitch, bool isLooping);
  static void SetListenerGain(float gain);
  /// Lets go of what the device holds for a clip that is going.
  static void Forget(const AudioClip& clip);
};

}  // namespace toyshelf
