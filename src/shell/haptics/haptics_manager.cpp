/*
 * Lets a pulse through to the phone by two tests: the saved switch, then a clock that each update
 * advances and each played pulse sets back to zero. Loops are tweens that call the same gate, so
 * they obey both tests too.
 */
#include "shell/haptics/haptics_manager.h"

#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/tween/tween.h"

namespace toyshelf {

REGISTER_COMPONENT(HapticsManager);

void HapticsManager::Describe(Fields& fields) {
  fields("minDelayBetweenTaptic", minDelayBetweenTaptic);
}

void HapticsManager::OnCreate() {
  Haptics::SetEnabled(IsHapticEnable());
  // So that the first pulse plays at once.
  *currentDelay = minDelayBetweenTaptic;
}

void HapticsManager::OnUpdate() { *currentDelay += Time::Delta(); }

bool HapticsManager::Haptic(HapticTypes hapticType) {
  if (!IsHapticEnable()) return false;
  // A refused pulse leaves the clock alone, so asking too often cannot hold off the next one.
  if (*currentDelay < Instance()->minDelayBetweenTaptic) return false;
  Haptics::Play(hapticType);
  *currentDelay = 0;
  return true;
}

// The wait comes first, so the first pulse is asked for after `delay`, not at once. Switching
// haptics off does not end the loop: its pulses are refused until the switch is on again.
void HapticsManager::HapticLoop(HapticTypes hapticType, float delay, AnyRef id) {
  Sequence(id)
      .AppendInterval(delay)
      .AppendCallback([hapticType] { Haptic(hapticType); })
      .SetLoops(Tween::kForever);
}

void HapticsManager::StopHapticLoop(AnyRef id) { tween::Kill(id); }

// Haptics count as on until a choice has been saved.
bool HapticsManager::IsHapticEnable() { return Store::GetInt(IS_HAPTIC_ENABLED, 1) == 1; }

void HapticsManager::SetHapticEnable(bool isEnabled) {
  Haptics::StopAll();
  Haptics::SetEnabled(isEnabled);
  Store::SetInt(IS_HAPTIC_ENABLED, isEnabled ? 1 : 0);
}

}  // namespace toyshelf
