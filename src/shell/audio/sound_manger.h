#pragma once

#include <memory>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace toyshelf {

class AudioClip;
class AudioSource;

/// What a sound of the older player is for.
enum class GameSoundType { None, ButtonPress };

/// One sound of the older player, with how it is to be played. Seconds.
struct SoundInfo {
  GameSoundType soundType = GameSoundType::None;
  std::shared_ptr<AudioClip> audioClip;
  /// Plays on the second source rather than the first.
  bool isSecondChenal = false;
  float delay = 0;
  bool isLoop = false;
  float volume = 1;
  bool isRandomVolume = false;
  /// The whole width of the random spread about `volume`.
  float volumeRandomAmplitude = 0;
  float pitch = 1;
  bool isRandomPitch = false;
  float pitchRandomAmplitude = 0;

  void Describe(Fields& fields);
};

/// The older sound player, which plays authored sounds by what they are for on two sources and a
/// third for buttons. The game plays its sounds through `AudioMrg`; this one stays for scenes set
/// up for it.
class SoundManger final : public Component {
 public:
  /// The newest one made; absent before.
  static Ref<SoundManger> Instance() { return *instance; }

  void Describe(Fields& fields) override;

  /// Plays the last sound of `soundType` after its delay, on unscaled time; nothing for a type
  /// without one, or while the sound is off.
  void Play(GameSoundType soundType);
  /// The same for the last button sound, on the button's source.
  void PlayButton();
  void Stop(bool isSecondChenal);

  bool isSoundOn = true;

 private:
  void OnCreate() override { *instance = this; }
  void PlayLater(const SoundInfo& info, Ref<AudioSource> source);
  const SoundInfo* Last(GameSoundType soundType) const;

  std::vector<SoundInfo> soundList;
  Ref<AudioSource> audioSource1;
  Ref<AudioSource> audioSource2;
  Ref<AudioSource> audioSourceButton;

  static inline AppLocal<Ref<SoundManger>> instance;
};

}  // namespace toyshelf
