#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace toyshelf {

/// How an ad ended.
enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

struct AdEnd {
  AdResult result = AdResult::Failed;
  /// The platform let the player watch a second video straight after this one.
  bool isPlayAgain = false;
};

/// The publishing platform that the game is released through: it shows the ads, hears the
/// analytics, answers channel and configuration questions and opens its own pages. Ads and pages
/// are named by the platform's placement ids. Answers to requests come back through callbacks on
/// the main thread, each at most once. The running app owns one.
class Publisher {
 public:
  virtual ~Publisher() = default;

  /// The running app's publisher: the one installed, else a desktop one set up by publisher.yaml.
  static Publisher& Current();
  /// For the app: hands over the running app's publisher. Null goes back to the default.
  static void Install(std::unique_ptr<Publisher> publisher);

  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& placement, Callback<AdEnd> onEnd) = 0;
  /// A video that earns the player something. `onEnd` tells whether it was watched to the end.
  virtual void ShowRewarded(const std::string& placement, Callback<AdEnd> onEnd) = 0;
  /// An ad laid inside `area`, in screen pixels. With `whenLoaded` it may come up later, as soon
  /// as the platform has one.
  virtual void ShowNative(const std::string& placement, Rect area, bool whenLoaded) = 0;
  /// Takes a banner or a native ad down.
  virtual void CloseAd(const std::string& placement) = 0;
  /// True when a video can be shown now.
  virtual bool IsRewardedReady(const std::string& placement) = 0;
  /// The platform's own rule for how often interstitials may come, by level number.
  virtual bool IsInterstitialAllowed(const std::string& placement, int level) = 0;

  /// A custom analytics event, with a label that may be empty.
  virtual void SendEvent(const std::string& id, const std::string& label = {}) = 0;
  virtual void SendEvent(const std::string& id,
                         const std::map<std::string, std::string>& attributes) = 0;
  virtual void ReportLevelStart(const std::string& levelId) = 0;
  virtual void ReportLevelFinish(const std::string& levelId, const std::string& score) = 0;
  virtual void ReportLevelFailure(const std::string& levelId, const std::string& score) = 0;

  /// The store that this build is published in, such as "oppo".
  virtual std::string Channel() = 0;
  virtual std::string ProjectId() = 0;
  /// A switch that the platform sets for this game; empty while it does not know yet.
  virtual std::string CustomSwitch(const std::string& key) = 0;
  /// Fetches the game's configuration values; `onLoaded` tells whether that worked.
  virtual void LoadConfiguration(int version, Callback<bool> onLoaded) = 0;
  /// One of the game's configuration values; empty when there is none.
  virtual std::string ConfigurationValue(const std::string& key) = 0;
  /// One of the platform's own values, such as its feedback address "Email".
  virtual std::string PlatformValue(const std::string& key) = 0;

  /// True when the platform has an exit dialog of its own for the back key.
  virtual bool HasExitDialog() = 0;
  virtual void OpenExitDialog() = 0;
  virtual void OpenMoreGames() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreement() = 0;
  /// A short buzz of the phone.
  virtual void Vibrate() = 0;
  /// Ends the app.
  virtual void Quit() = 0;
};

}  // namespace toyshelf
