#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toyshelf {

class OriginAdsRect;
class ZavuPushItem;

/// The game's one way to the publishing platform: ads by placement under the store channel's
/// rules, level reports, analytics events, the channel tests and the period of the coin-for-video
/// offer. One sits in the game scene and fetches the remote configuration when it starts; the
/// rest is class-wide and works without it. Times are seconds.
class ZavuAdsManager final : public Component {
 public:
  // Interstitial placements, by the moment that opens them.
  static constexpr const char* game_win = "game_win";
  static constexpr const char* level_win = "level_win";
  static constexpr const char* exit_game = "exit_game";
  static constexpr const char* game_fail = "game_fail";
  static constexpr const char* extra_win = "extra_win";
  static constexpr const char* activity_win = "activity_win";
  /// The chest room's rewarded placement.
  static constexpr const char* gold_mfzs = "gold_mfzs";
  /// Starts the labels of the rewarded-video events.
  static constexpr const char* appName = "qolv_AD_";
  /// What a platform's bonus video pays on top of the one watched.
  static constexpr int kPlayAgainCoins = 20;

  /// The level of the last level report of the mode "level"; it gates the interstitials.
  static inline AppLocal<int> curLevel{1};
  /// The period of the coin-for-video offer, which the remote value "zdcp" may replace.
  static inline AppLocal<int> zdcpTime{40};

  /// In a developer run, whether rewarded videos count as ready at all; a developer key toggles
  /// it to try the game without videos.
  static inline AppLocal<bool> isInternetReady{true};

  /// The platform let the player watch a bonus video: the coin bar pays its coins.
  static inline Event<int> OnPlayAgainReward;

  /// The game scene's one, if it is there.
  static Ref<ZavuAdsManager> Instance();

  void Describe(Fields& fields) override;
  /// Opens the square native ad in the scene's host, when the scene has one.
  void ShowOriginAds();
  static void HideOriginAds();
  /// The host of the native video ad that the home screen and its neighbours show and close.
  Ref<ZavuPushItem> PushItem() const { return zavuPushItem; }

  /// Calls back true at once on the channels without ads; not at all when no video is ready;
  /// otherwise when the video ends, with whether it was watched to the end.
  static void ShowRewarded(const std::string& place, Callback<bool> onCloseCallback);
  static bool IsRewardedAvailable(const std::string& place);
  /// True when the interstitial was asked for; false when the channel or the platform's gate for
  /// the current level refuses it.
  static bool ShowInterstitial(const std::string& place);
  static void ShowBanner();
  /// Takes the banner down.
  static void HideBanner();
  /// Tells the platform that a rewarded button has come up.
  static void OnShowRewardedVideoBtn(const std::string& tag);

  /// Level reports under the id mode + level + "_" + part, such as "level12_3".
  static void OnLevelStart(const std::string& gameMode, int level, int packageIndex);
  static void OnLevelClear(const std::string& gameMode, int level, int packageIndex);
  /// A failure report; it leaves `curLevel` alone.
  static void OnLevelFail(const std::string& gameMode, int level, int packageIndex);
  static void OnLevelEnd();
  static void OnLevelUnlockTitle(const std::string& titleName);
  /// Fetches the remote configuration, then the period of the coin-for-video offer.
  static void GetGameParamInfo();

  static bool IsVivoChannel();
  static bool IsOppoChannel();
  static bool Is4399Channel();
  static bool IsHuaweiChannel();
  static bool IsSucaiChannel();
  static bool IsCommonChannel();
  /// A platform test project, or the channel "sucai".
  static bool IsTest();
  /// The red-packet features are off.
  static bool IsHongBao() { return false; }
  /// Saved: whether the red-packet guide was shown.
  static bool HadShowHongbaoGuide();
  static void SetHadShowHongbaoGuide(bool isShown);
  static constexpr const char* kHadShowHongbaoGuide = "HadShowHongbaoGuide";

 private:
  void OnCreate() override;
  void OnStart() override;

  /// On these channels there are no real ads.
  static bool HasNoAds();
  static void ReportLevel(const char* verb, const std::string& gameMode, int level,
                          int packageIndex);

  Ref<OriginAdsRect> originAds;
  Ref<ZavuPushItem> zavuPushItem;
};

}  // namespace toyshelf
