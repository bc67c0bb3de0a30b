#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Canvas;
class CanvasGroup;
class EventSystem;
class Image;
struct SceneLoad;

/// The start scene's splash: it reads the text table, loads the game scene beneath itself while
/// its bar fills, and fades out once both are done and the ads kit is ready, holding the input
/// lock from the load to the end of the fade. It also asks the platform whether rewarded buttons
/// wear the ad mark. Times are seconds.
class SplashScreen final : public Component {
 public:
  /// Saved on the first launch once the splash is done; only its presence counts.
  static constexpr const char* IS_FIRST_LOADING = "is_first_loading";
  /// The platform's switch for the ad mark: "1" shows it.
  static constexpr const char* kAdMarkSwitch = "vlogo";
  /// Where the bar stops: it never shows the load as finished.
  static constexpr float kFullBar = 0.96f;

  /// Whether rewarded buttons show the ad mark; on until the platform answers otherwise.
  static inline AppLocal<bool> IsAudioShowAds{true};
  /// The splash has faded and the game scene has the input.
  static inline Event<> OnGameSceneLoad;
  /// The splash begins to fade.
  static inline Event<> OnSplashEndLoading;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  void StartLoading();
  Routine CheckAdsIcon();
  Routine LoadScenes();
  Routine HideCanvas();
  Routine WaitVelnorAnalyticsInitialize();
  Routine WaitVelnor();
  void LoadGameScene();
  void EndFade();

  float delayBeforeLoad = 1;
  float minLoadTime = 2;  ///< Of the bar's fill.
  Ref<Canvas> canvas;
  Ref<CanvasGroup> group;
  Ref<Image> progressImage;
  /// The start scene's own, which goes when the splash is done.
  Ref<EventSystem> eventSystem;
  /// Whether the game scene waits to load until the ads kit is ready.
  bool isNeedLoadSceneAfterVelnor = false;
  /// The platform's projects that the game is tested under: only they switch the log on.
  std::vector<std::string> testProjectIds;

  bool scenesLoaded = false;
  bool isEnded = false;
  std::shared_ptr<const SceneLoad> async;
  bool isFirstLoading = false;
  bool isGetCustomerSwitch = false;
};

}  // namespace toyshelf
