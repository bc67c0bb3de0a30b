/*
 * Stands between game code and the ads manager, the store and the text table. Rewarded and
 * interstitial requests pass the debug switch before they reach `ZavuAdsManager`, while banners
 * and readiness questions go straight through. The two switches last only for the run, whereas the
 * ads flag and the last level go to the store.
 */
#include "services/velnor_controller.h"

#include "engine/core/app_local.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "services/remote_config.h"
#include "services/zavu_ads_manager.h"
#include "shell/labels/load_language_config.h"

namespace toyshelf {
namespace {

// Each launch starts with both on.
AppLocal<bool> isAdsEnabledInDebug{true};
AppLocal<bool> isFromVelnor{true};

}  // namespace

bool VelnorController::IsAdsEnabledInDebug() {
  // Outside developer mode the left side is true, so the switch is ignored: turning it off there
  // changes nothing.
  return !Device::IsDeveloperMode() || isAdsEnabledInDebug;
}
void VelnorController::SetAdsEnabledInDebug(bool isEnabled) { isAdsEnabledInDebug = isEnabled; }

bool VelnorController::IsFromVelnor() { return !Device::IsDeveloperMode() || isFromVelnor; }
void VelnorController::SetFromVelnor(bool value) { isFromVelnor = value; }

bool VelnorController::IsAdsAvailable() { return Store::GetInt(IS_ADS_AVAILABLE) == 1; }
void VelnorController::SetAdsAvailable(bool isAvailable) {
  Store::SetInt(IS_ADS_AVAILABLE, isAvailable ? 1 : 0);
}

std::string VelnorController::LastStartedLevel() {
  return Store::GetString(LAST_STARTED_LEVEL_KEY);
}
void VelnorController::SetLastStartedLevel(const std::string& level) {
  Store::SetString(LAST_STARTED_LEVEL_KEY, level);
}

void VelnorController::ShowRewarded(const std::string& place, Callback<bool> onCloseCallback) {
  if (IsAdsEnabledInDebug()) {
    ZavuAdsManager::ShowRewarded(place, std::move(onCloseCallback));
  } else {
    // The callback runs before this method returns, so the caller must have its state ready by
    // then.
    onCloseCallback(true);
  }
}

void VelnorController::ShowInterstitial(const std::string& place) {
  if (IsAdsEnabledInDebug()) ZavuAdsManager::ShowInterstitial(place);
}

void VelnorController::ShowBanner() { ZavuAdsManager::ShowBanner(); }

bool VelnorController::IsRewardedAvailable(const std::string& place) {
  return ZavuAdsManager::IsRewardedAvailable(place);
}

std::string VelnorController::AvailableStringForRewarded(const std::string& place) {
  return IsRewardedAvailable(place) ? AVAILABLE : UNAVAILABLE;
}

std::string VelnorController::GetLocalizedString(
    const std::string& key, const std::vector<std::optional<std::string>>& values) {
  std::string text = LoadLanguageConfig::config().GetLocalizedMessage(key, values);
  // Each two-character backslash-n shrinks to one character, so the search goes on at `at + 1`,
  // just past the new break. With one letter before the first match, that match is at 1 and the
  // next search starts at 2.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

bool VelnorController::ShowRateUsPopup() {
  SetAdsAvailable(true);
  return false;
}

}  // namespace toyshelf
