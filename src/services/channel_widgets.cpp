/*
 * Fits pieces of the screen to the channel that ZavuAdsManager reports. Each widget tests it in
 * OnStart: four of them destroy their object on a mismatch, while the 4399 and common-channel ones
 * leave everything as it is. The common-channel one also keeps a flag in the store, so that its
 * coins are given only once.
 */
#include "services/channel_widgets.h"

#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/zavu_ads_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(VivoEmailAddressText);
REGISTER_COMPONENT(OppoChannelSetting);
REGISTER_COMPONENT(MoreGameBtn);
REGISTER_COMPONENT(Channel4399Setting);
REGISTER_COMPONENT(CommonChannelSetting);
REGISTER_COMPONENT(HongBaoSettings);

namespace {

std::string FeedbackAddress() { return Publisher::Current().PlatformValue("Email"); }

}  // namespace

void VivoEmailAddressText::OnStart() {
  if (!ZavuAdsManager::IsVivoChannel()) {
    Destroy(object);
    return;
  }
  object->Get<Text>()->text = "反馈邮箱：" + FeedbackAddress();
}

void OppoChannelSetting::OnStart() {
  if (!ZavuAdsManager::IsOppoChannel()) {
    Destroy(object);
    return;
  }
  object->Get<Text>()->text = FeedbackAddress();
}

void MoreGameBtn::OnStart() {
  if (!ZavuAdsManager::IsOppoChannel()) {
    Destroy(object);
    return;
  }
  object->Get<Button>()->OnClick.Subscribe(this, [] { Publisher::Current().OpenMoreGames(); });
}

void Channel4399Setting::OnStart() {
  if (!ZavuAdsManager::Is4399Channel()) return;
  if (const Ref<Text> text = object->GetInChildren<Text>()) text->text = "继续";
}

// A missing key reads as 1, so a store that has never held the flag counts as a first run.
bool CommonChannelSetting::IsFirstInApp() { return Store::GetInt(IsFirstInAppStr, 1) == 1; }

void CommonChannelSetting::SetIsFirstInApp(bool isFirst) {
  Store::SetInt(IsFirstInAppStr, isFirst ? 1 : 0);
}

void CommonChannelSetting::OnStart() {
  if (!ZavuAdsManager::IsCommonChannel() || !IsFirstInApp()) return;
  // Replaces the coin count and does not add to it. Clearing the flag next keeps later starts from
  // resetting what the player has by then.
  ProgressManager::SetCoinsCount(kFirstCoins);
  SetIsFirstInApp(false);
}

void HongBaoSettings::OnStart() {
  if (!ZavuAdsManager::IsHongBao()) Destroy(object);
}

}  // namespace toyshelf
