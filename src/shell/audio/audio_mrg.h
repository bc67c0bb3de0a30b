#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "shell/audio/audio_source_pool.h"

namespace toyshelf {

/// Plays the game's sounds by resource path and keeps the music going. The saved sound switch
/// silences everything at once.
class AudioMrg final : public Component {
 public:
  /// The newest one made; absent before.
  static Ref<AudioMrg> Instance() { return *instance; }

  void PlaySound(std::string_view path, bool loop = false);
  /// Stops every source in the scenes that is playing that sound, pooled or not.
  void StopSound(std::string_view path);
  bool IsPlaying(std::string_view path) const;
  /// Whether the first pooled source holding that sound is muted; false when none holds it.
  bool IsMute(std::string_view path) const;
  void PlayButtonClick();
  /// A short buzz of the phone, while the vibration switch is on.
  void PhoneShock();
  // Over every audio source in the scenes, pooled or not.
  void MuteSound();
  void UnMuteSound();
  void StopAllSound();

  static bool IsSoundActive() { return *isSoundActive; }
  static bool IsVibrateActive() { return *isVibrateActive; }
  /// Switches every sound on or off, and saves the choice.
  static void ToggleSound(bool soundOn);
  /// Saves whether the phone may vibrate.
  static void ToggleVibrate(bool vibrateOn);

  static constexpr const char* isSoundActive_ = "isSoundActive";
  static constexpr const char* isVibrateActive_ = "isVibrateActive";

 private:
  void OnCreate() override;
  void OnStart() override;
  /// The music, which is long, is read while the scene loads, ahead of its start.
  void OnPrepare(SceneObject& scene) override;
  static void ApplySoundState();
  static std::shared_ptr<AudioClip> Clip(std::string_view path);

  std::optional<AudioSourcePool> audioSourcePool;

  static inline AppLocal<Ref<AudioMrg>> instance;
  static inline AppLocal<bool> isSoundActive{true};
  static inline AppLocal<bool> isVibrateActive{true};
};

}  // namespace toyshelf
