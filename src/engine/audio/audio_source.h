#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// A sound, from the file `path`.wav: 8 or 16-bit PCM, mono or stereo. Null when there is no such
/// file; a file that is not such a sound throws `AssetError`.
class AudioClip final : public Asset {
 public:
  static std::shared_ptr<AudioClip> FromFile(std::string_view path);
  /// Reads the bytes of a WAV file; `name` is for the error message.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string_view name);
  ~AudioClip() override;

  /// In seconds.
  float Length() const;

 private:
  friend class AudioDevice;

  /// Interleaved, at `rate` frames a second.
  std::vector<int16_t> samples;
  int channels = 1;
  int rate = 44100;
};

/// Plays one clip at a time. Whether it is playing follows the app's unscaled clock, so the game
/// runs the same with and without an audio device, where it is silent.
class AudioSource final : public Component {
 public:
  /// Scales every source, from 0 (silent) to 1.
  static void SetListenerVolume(float volume);
  static float ListenerVolume();
  /// Whether sounds reach a device.
  static bool HasDevice();

  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  void Describe(Fields& fields) override;

  /// Starts the clip from its beginning; without a clip, nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  bool isLooping = false;
  bool isMuted = false;
  float volume = 1;
  /// The speed of playing, which raises the tone with it. At least 0.01.
  float pitch = 1;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  /// Seconds into the clip at the current time, before any wrapping.
  double Position() const;
  /// Tells the device what the fields say now.
  void Apply();

  /// The clip that is playing, or null.
  std::shared_ptr<AudioClip> sounding;
  double startTime = 0;
  double startPosition = 0;
  float playingPitch = 1;
  bool playingLoop = false;
  /// The device's source, or 0.
  unsigned voice = 0;
};

}  // namespace toyshelf
