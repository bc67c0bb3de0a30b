/*
 * Reads and writes the switches straight through the store, with developer mode checked before the
 * store is touched, except when saving the ad-board switch.
 */
#include "services/ab_test_controller.h"

#include "engine/host/device.h"
#include "engine/host/store.h"

namespace toyshelf {

// Only a stored 1 counts as on. Leaving developer mode erases nothing: the saved value reads false
// until the mode returns.
bool AbTestController::ReadSwitch(const char* key) {
  return Device::IsDeveloperMode() && Store::GetInt(key) == 1;
}

void AbTestController::SaveSwitch(const char* key, bool isOn) {
  if (Device::IsDeveloperMode()) Store::SetInt(key, isOn ? 1 : 0);
}

std::string AbTestController::PregeneratedLevelPaths() {
  if (!Device::IsDeveloperMode()) return {};
  return GetVelnorValue<std::string>({}, Store::GetString(CURRENT_TEST_GENERATOR_STRING_KEY));
}

void AbTestController::SetPregeneratedLevelPaths(const std::string& paths) {
  if (Device::IsDeveloperMode()) Store::SetString(CURRENT_TEST_GENERATOR_STRING_KEY, paths);
}

void AbTestController::SetAdBoardEnabled(bool isOn) {
  Store::SetInt(IS_AD_BOARD_ENABLED, isOn ? 1 : 0);
}

}  // namespace toyshelf
