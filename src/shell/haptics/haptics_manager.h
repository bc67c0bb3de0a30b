#pragma once

#include "engine/core/app_local.h"
#include "engine/host/device.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

/// The gate to the phone's haptics: a pulse plays only while the saved switch is on and
/// `minDelayBetweenTaptic` seconds have passed since the last one. Pulses asked for sooner are
/// dropped, not put off.
class HapticsManager final : public Singleton<HapticsManager> {
 public:
  void Describe(Fields& fields) override;

  /// True when the pulse went to the phone.
  static bool Haptic(HapticTypes hapticType);
  /// Asks for a pulse every `delay` seconds, under the tween id `id`, until stopped.
  static void HapticLoop(HapticTypes hapticType, float delay, AnyRef id);
  static void StopHapticLoop(AnyRef id);
  static float SecondsSinceLastPulse() { return *currentDelay; }

  static bool IsHapticEnable();
  /// Saves the switch and stops what is playing.
  static void SetHapticEnable(bool isEnabled);

  static constexpr const char* IS_HAPTIC_ENABLED = "is_haptic_enabled";

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float minDelayBetweenTaptic = 0;  ///< Seconds.

  /// Seconds since the last pulse.
  static inline AppLocal<float> currentDelay{0};
};

}  // namespace toyshelf
