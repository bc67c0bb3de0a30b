/*
 * Runs the start-up as several routines that meet through flags. After a first delay, the text
 * table, the load of the game scene and the bar's fill go on side by side. Another routine checks
 * every frame whether the scene is in, the bar has stopped and the ads kit is ready, then fades
 * the splash and gives the input back. The question about the ad mark runs apart from all this and
 * holds nothing up.
 */
#include "shell/splash/splash_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "services/velnor_controller.h"
#include "shell/input/touch_manager.h"
#include "shell/labels/load_language_config.h"

namespace toyshelf {
namespace {

constexpr float kFirstAdMarkRead = 0.5f;
constexpr float kBetweenAdMarkReads = 3;
constexpr int kAdMarkReads = 6;
constexpr float kFadeTime = 0.5f;
constexpr int kFrameRate = 60;
constexpr int kGameSceneIndex = 1;

}  // namespace

REGISTER_COMPONENT(SplashScreen);

void SplashScreen::Describe(Fields& fields) {
  fields("delayBeforeLoad", delayBeforeLoad)("minLoadTime", minLoadTime)("canvas", canvas)(
      "group", group)("progressImage", progressImage)("eventSystem", eventSystem);
  fields("isNeedLoadSceneAfterVelnor", isNeedLoadSceneAfterVelnor)("testProjectIds",
                                                                   testProjectIds);
}

void SplashScreen::OnStart() {
  Device::SetTargetFrameRate(kFrameRate);
  if (progressImage) progressImage->fillAmount = 0;
  IsAudioShowAds = true;
  StartRoutine(CheckAdsIcon());
  isFirstLoading = !Store::HasKey(IS_FIRST_LOADING);
  Sequence().AppendInterval(delayBeforeLoad).AppendCallback({this, &SplashScreen::StartLoading});
  // A developer run keeps the log on as well, for the developer window's console to show.
  SetLogEnabled(Device::IsDeveloperMode() ||
                std::ranges::find(testProjectIds, Publisher::Current().ProjectId()) !=
                    testProjectIds.end());
}

// Reads the switch at 0.5, 3.5, 6.5, 9.5, 12.5 and 15.5 seconds, in unscaled time, and stops at
// the first answer that is not empty. If all six reads come back empty, the mark stays on.
Routine SplashScreen::CheckAdsIcon() {
  co_await UnscaledSeconds(kFirstAdMarkRead);
  for (int read = 1;; ++read) {
    const std::string answer = Publisher::Current().CustomSwitch(kAdMarkSwitch);
    if (!answer.empty()) {
      isGetCustomerSwitch = true;
      IsAudioShowAds = answer == "1";
      co_return;
    }
    if (read == kAdMarkReads) co_return;
    co_await UnscaledSeconds(kBetweenAdMarkReads);
  }
}

void SplashScreen::StartLoading() {
  Publisher::Current().SendEvent("app_loading_show");
  StartRoutine(HideCanvas());
  StartRoutine(WaitVelnorAnalyticsInitialize());
  // This decides only when the load begins; HideCanvas waits for the ads kit in both cases.
  if (isNeedLoadSceneAfterVelnor) {
    StartRoutine(WaitVelnor());
  } else {
    LoadGameScene();
  }
  // The bar is a timer and does not follow the real load. Its end sets isEnded, so with the
  // default times the splash stays for at least 1 + 2 = 3 seconds, however fast the scene loads.
  tween::Value(this, 0, kFullBar, minLoadTime,
               [this](float fill) {
                 if (progressImage) progressImage->fillAmount = fill;
               })
      .SetId(this)
      .OnComplete({this, [this] { isEnded = true; }});
}

Routine SplashScreen::WaitVelnorAnalyticsInitialize() {
  LoadLanguageConfig::initLocal();
  while (!LoadLanguageConfig::initialized()) co_await NextFrame();
}

Routine SplashScreen::WaitVelnor() {
  while (!VelnorController::IsInitialized()) co_await NextFrame();
  LoadGameScene();
}

void SplashScreen::LoadGameScene() {
  // Additive keeps the start scene loaded, and with it this component, whose routines must go on
  // until the fade ends.
  async = Scenes::LoadAsync(Scenes::NameAt(kGameSceneIndex), LoadMode::Additive);
  StartRoutine(LoadScenes());
}

Routine SplashScreen::LoadScenes() {
  while (!async->isDone) co_await NextFrame();
  // No wait stands between this flag and the lock below, so HideCanvas cannot reach EnableInput
  // before the input has been disabled.
  scenesLoaded = true;
  // The game scene runs beneath the splash from now on, and must not take the player's touches.
  TouchManager::DisableInput(this);
}

Routine SplashScreen::HideCanvas() {
  while (!scenesLoaded || !isEnded || !VelnorController::IsInitialized()) co_await NextFrame();
  // Written this late, so a launch that is quit during the splash still counts as the first one
  // next time.
  if (isFirstLoading) Store::SetInt(IS_FIRST_LOADING, 0);
  if (const std::vector<std::string> loaded = Scenes::Loaded(); loaded.size() > 1) {
    Scenes::SetActive(loaded[1]);
  }
  OnSplashEndLoading();
  Publisher::Current().SendEvent("app_home_show");
  if (!group) {
    // Without a group there is nothing to fade, but the handover must still happen or the input
    // would stay locked.
    EndFade();
    co_return;
  }
  tween::Fade(group, 0, kFadeTime).SetId(this).OnComplete({this, &SplashScreen::EndFade});
}

void SplashScreen::EndFade() {
  if (eventSystem) Destroy(eventSystem->object);
  if (canvas) canvas->SetEnabled(false);
  OnGameSceneLoad();
  // Releases the lock taken in LoadScenes, so it must name the same holder.
  TouchManager::EnableInput(this);
}

}  // namespace toyshelf
