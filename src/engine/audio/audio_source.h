#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// A sound, from the file `path`.wav.
class AudioClip final : public Asset {
 public:
  static std::shared_ptr<AudioClip> FromFile(std::string_view path);
  float Length() const;
};

/// Plays one clip at a time. Whether it is playing follows the app's clock, so the game runs the
/// same with and without an audio device.
class AudioSource final : public Component {
 public:
  /// Scales every source.
  static void SetListenerVolume(float volume);
  static float ListenerVolume();

  void Describe(Fields& fields) override;

  void Play();
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  bool isLooping = false;
  bool isMuted = false;
  float volume = 1;
  float pitch = 1;
};

}  // namespace toyshelf
