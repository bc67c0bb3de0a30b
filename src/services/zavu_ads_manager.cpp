/*
 * Routes ads, level reports and events to whichever `Publisher` is current. A rewarded request
 * passes the channel check, then the readiness check, then plays, and its result comes back
 * through a callback. Level reports keep `curLevel`, which the interstitial gate reads. Starting
 * the component fetches the configuration that may replace `zdcpTime`.
 */
#include "services/zavu_ads_manager.h"

#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/host/desktop_publisher.h"
#include "engine/host/device.h"
#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "services/origin_ads_rect.h"
#include "services/publisher_card_view.h"
#include "services/zavu_push_item.h"

namespace toyshelf {

REGISTER_COMPONENT(ZavuAdsManager);

namespace {

constexpr const char* kBanner = "banner";
/// The platform's projects for trying builds out.
constexpr std::array<std::string_view, 1> kTestProjects{"toyshelf-test"};

AppLocal<Ref<ZavuAdsManager>> instance;

std::string Channel() { return Publisher::Current().Channel(); }

/// A whole positive number of seconds, or nothing.
std::optional<int> ParsePeriod(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `error` catches empty, non-numeric and overflowing text, `end` catches a tail as in "40s", and
  // the last test catches "0" and "-5". Text such as "40" passes.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

Ref<ZavuAdsManager> ZavuAdsManager::Instance() { return instance; }

void ZavuAdsManager::Describe(Fields& fields) {
  fields("originAds", originAds)("zavuPushItem", zavuPushItem);
}

void ZavuAdsManager::OnCreate() {
  instance = Ref<ZavuAdsManager>(this);
  // On a desktop the platform's ads are cards of ours, drawn over the game scene.
  if (auto* desktop = dynamic_cast<DesktopPublisher*>(&Publisher::Current())) {
    desktop->SetView(std::make_unique<PublisherCardCanvas>());
  }
}

void ZavuAdsManager::ShowOriginAds() {
  if (originAds) originAds->ShowAds();
}

void ZavuAdsManager::HideOriginAds() { OriginAdsRect::HideAds(); }

void ZavuAdsManager::OnStart() { GetGameParamInfo(); }

// On these channels a rewarded request pays without a video and an interstitial is refused.
bool ZavuAdsManager::HasNoAds() { return IsSucaiChannel() || IsCommonChannel(); }

void ZavuAdsManager::ShowRewarded(const std::string& place, Callback<bool> onCloseCallback) {
  // Comes before the readiness check, so the reward is paid here even when a developer run has
  // videos switched to unready.
  if (HasNoAds()) {
    onCloseCallback(true);
    return;
  }
  if (!IsRewardedAvailable(place)) {
    // The caller's button stays usable; the player simply gets nothing this time.
    LogInfo("准备打开视频 视频没有准备好{}", place);
    return;
  }
  LogInfo("准备打开视频{}", place);
  Publisher& publisher = Publisher::Current();
  // The label joins the prefix and the placement: "ad_rewarded_skip" goes out as
  // "qolv_AD_ad_rewarded_skip".
  publisher.SendEvent("onVideoPlay", appName + place);
  // The video can end after this method has returned, so the callback holds its own copy of
  // `place` instead of the caller's reference.
  publisher.ShowRewarded(place, [place, onCloseCallback](AdEnd end) {
    const bool isSuccess = end.result == AdResult::Success;
    LogInfo("打开视频{}", isSuccess ? "成功" : "失败");
    // Paid apart from the result: the bonus coins go out even when the video itself did not end in
    // success.
    if (end.isPlayAgain) OnPlayAgainReward(kPlayAgainCoins);
    Publisher& current = Publisher::Current();
    current.SendEvent("onVideoFinish", appName + place);
    // Each ending is reported as finished and a success as completed too, so one fully watched
    // video sends both events.
    if (isSuccess) current.SendEvent("onVideoCompleted", appName + place);
    onCloseCallback(isSuccess);
  });
}

bool ZavuAdsManager::IsRewardedAvailable(const std::string& place) {
  // Tested ahead of the channel, so with the toggle off a developer run finds no placement ready,
  // even on the channels without ads.
  if (Device::IsDeveloperMode() && !isInternetReady) {
    LogInfo("广告是否准备好：{},{}", place, false);
    return false;
  }
  if (HasNoAds()) return true;
  const bool isReady = Publisher::Current().IsRewardedReady(place);
  LogInfo("广告是否准备好：{},{}", place, isReady);
  return isReady;
}

bool ZavuAdsManager::ShowInterstitial(const std::string& place) {
  if (HasNoAds()) return false;
  Publisher& publisher = Publisher::Current();
  // The gate judges by `curLevel`, so a level has to be reported before the interstitial that
  // should count it.
  if (!publisher.IsInterstitialAllowed(place, curLevel)) return false;
  LogInfo("准备打开插屏{}", place);
  publisher.ShowInterstitial(place, {});
  return true;
}

void ZavuAdsManager::ShowBanner() { Publisher::Current().ShowBanner(kBanner); }

void ZavuAdsManager::HideBanner() { Publisher::Current().CloseAd(kBanner); }

void ZavuAdsManager::OnShowRewardedVideoBtn(const std::string& tag) {
  Publisher::Current().SendEvent("onVideoShow", appName + tag);
}

void ZavuAdsManager::ReportLevel(const char* verb, const std::string& gameMode, int level,
                                 int packageIndex) {
  const std::string id = fmt::format("{}{}_{}", gameMode, level, packageIndex);
  // As a `string_view`, `==` compares the text; on the bare pointer it would compare addresses.
  const std::string_view kind(verb);
  // A failure is not logged, and does not count as the level being played.
  if (kind == "Fail") {
    Publisher::Current().ReportLevelFailure(id, "0");
    return;
  }
  LogInfo("--OnLevel{} {}{}_{}", verb, gameMode, level, packageIndex);
  // Whatever is neither "Fail" nor "Start" is reported as a finish, so a new verb needs a branch
  // of its own.
  if (kind == "Start") {
    Publisher::Current().ReportLevelStart(id);
  } else {
    Publisher::Current().ReportLevelFinish(id, "0");
  }
  // Both a start and a clear get here. Mode "level" with level 12 sets `curLevel` to 12; another
  // mode leaves it as it was, so its numbering does not disturb the interstitial gate.
  if (gameMode == "level") curLevel = level;
}

void ZavuAdsManager::OnLevelStart(const std::string& gameMode, int level, int packageIndex) {
  ReportLevel("Start", gameMode, level, packageIndex);
}

void ZavuAdsManager::OnLevelClear(const std::string& gameMode, int level, int packageIndex) {
  ReportLevel("Clear", gameMode, level, packageIndex);
}

void ZavuAdsManager::OnLevelFail(const std::string& gameMode, int level, int packageIndex) {
  ReportLevel("Fail", gameMode, level, packageIndex);
}

void ZavuAdsManager::OnLevelEnd() { LogInfo("--OnLevelEnd "); }

void ZavuAdsManager::OnLevelUnlockTitle(const std::string& titleName) {
  LogInfo("--OnLevelUnlockTitle {}", titleName);
  Publisher::Current().SendEvent("title", {{"unlock_title", titleName}});
}

void ZavuAdsManager::GetGameParamInfo() {
  Publisher::Current().LoadConfiguration(1, [](bool isLoaded) {
    LogError("GetGameParamInfo result = {}", isLoaded);
    if (!isLoaded) return;
    const std::string value = Publisher::Current().ConfigurationValue("zdcp");
    // Text that is no usable period leaves `zdcpTime` at its present value, just as a failed load
    // does.
    if (const std::optional<int> period = ParsePeriod(value)) {
      zdcpTime = *period;
      LogError("GetGameParamInfo zdcp_time = {}", *period);
    }
  });
}

// These two look for a part of the name, so a channel such as "vivo_x" counts as well. The tests
// below need the exact name.
bool ZavuAdsManager::IsVivoChannel() { return Channel().find("vivo") != std::string::npos; }
bool ZavuAdsManager::IsOppoChannel() { return Channel().find("oppo") != std::string::npos; }
bool ZavuAdsManager::Is4399Channel() { return Channel() == "ad4399"; }
bool ZavuAdsManager::IsHuaweiChannel() { return Channel() == "huawei"; }
bool ZavuAdsManager::IsSucaiChannel() { return Channel() == "sucai"; }
bool ZavuAdsManager::IsCommonChannel() { return Channel() == "common"; }

bool ZavuAdsManager::HadShowHongbaoGuide() { return Store::GetInt(kHadShowHongbaoGuide) == 1; }

void ZavuAdsManager::SetHadShowHongbaoGuide(bool isShown) {
  Store::SetInt(kHadShowHongbaoGuide, isShown ? 1 : 0);
}

bool ZavuAdsManager::IsTest() {
  const std::string project = Publisher::Current().ProjectId();
  return std::ranges::find(kTestProjects, project) != kTestProjects.end() || IsSucaiChannel();
}

}  // namespace toyshelf
