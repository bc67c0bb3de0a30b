#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"

namespace toyshelf {

/// How the player came by an item, for the analytics of items.
enum class UsualSourceType { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };

/// What an item of the analytics is and where it came from.
struct ItemVelnorAnalyticInfo {
  std::string type;
  std::string source;
};

/// The front end that game code asks for ads and for texts by message code. Ads go on to the
/// publishing platform through `ZavuAdsManager`; texts come from the local configuration table.
/// Its two developer switches act only in developer mode.
class VelnorController {
 public:
  static constexpr const char* AVAILABLE = "available";
  static constexpr const char* UNAVAILABLE = "unavailable";
  static constexpr const char* IS_ADS_AVAILABLE = "is_ads_available";
  static constexpr const char* LAST_STARTED_LEVEL_KEY = "last_started_level";
  /// The keys of an item's analytics record.
  static constexpr const char* TYPE = "type";
  static constexpr const char* SOURCE = "source";
  /// The generator's spacing of bonus levels: there are none.
  static constexpr int LevelsBetweenBonusLevel = -1;

  /// Whether the ads kit is ready; the splash holds the game scene back until it is. This kit is
  /// ready from the start.
  static bool IsInitialized() { return true; }
  /// Whether the home screen offers the consent button: this kit asks for no consent.
  static bool IsNeedShowGdpr() { return false; }
  /// The kit's say in how levels are made: it leaves out no chunk and gives no pregenerated
  /// levels, as empty lists.
  static std::string DisabledChunks() { return {}; }
  static std::string PregeneratedLevels() { return {}; }
  static std::string PregeneratedBonusLevels() { return {}; }

  /// For the buttons that wait on a video, to ask again when one has closed.
  static inline Event<bool> OnRewardClose;

  /// When off, no ad shows: interstitials are skipped and every video pays at once.
  static bool IsAdsEnabledInDebug();
  static void SetAdsEnabledInDebug(bool isEnabled);
  /// Chooses between the two answers of `GetValue`.
  static bool IsFromVelnor();
  static void SetFromVelnor(bool isFromVelnor);
  /// Saved; set once the rate-us offer was made.
  static bool IsAdsAvailable();
  static void SetAdsAvailable(bool isAvailable);
  /// Saved; empty when never set.
  static std::string LastStartedLevel();
  static void SetLastStartedLevel(const std::string& level);

  /// Grant a reward only when `onCloseCallback` gets true. No video ready: no call at all.
  static void ShowRewarded(const std::string& place, Callback<bool> onCloseCallback);
  static void ShowInterstitial(const std::string& place);
  static void ShowBanner();
  static bool IsRewardedAvailable(const std::string& place);
  /// `AVAILABLE` or `UNAVAILABLE`.
  static std::string AvailableStringForRewarded(const std::string& place);

  /// The text of a message code with "{1}" to "{5}" filled from `values` and every backslash-n
  /// made a line break; the code itself when the table does not know it.
  static std::string GetLocalizedString(const std::string& key,
                                        const std::vector<std::optional<std::string>>& values = {});

  /// Marks the ads available and answers that no rate-us popup of the kit's was shown.
  static bool ShowRateUsPopup();

  template <class T>
  static T GetValue(T fromVelnorValue, T otherValue) {
    return IsFromVelnor() ? fromVelnorValue : otherValue;
  }
};

}  // namespace toyshelf
