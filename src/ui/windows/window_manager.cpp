/*
 * Creates windows from a list of template paths, tracks the open ones, and flies coins into the
 * balance. A window enters the list of active ones in ShowWindow and leaves it when its info
 * reports destruction or when Hide is called, so one that is merely hidden still counts as open.
 * Coins on their way are also counted in the store: a paying fly adds its reward at the start,
 * each arriving batch moves its share into the balance, and whatever remains is paid when the
 * manager is next created.
 */
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "meta/coins/add_coin_view.h"
#include "meta/coins/coin_animation.h"
#include "meta/coins/coin_bar.h"
#include "meta/coins/coin_controller.h"
#include "services/skip_button.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/base_window.h"
#include "ui/windows/transition.h"

namespace toyshelf {

REGISTER_COMPONENT(WindowManager);

namespace {

constexpr const char* kCoinsInFlightKey = "coins_in_flight";
// Seconds after the game scene is made.
constexpr float kPrepareWindowsDelay = 1;

// Never stored below zero: taking a batch of 50 from a count of 30 leaves 0.
void SetCoinsInFlight(int coins) { Store::SetInt(kCoinsInFlightKey, std::max(0, coins)); }

/// The resource path of a window list entry, which may be written as an editor path.
std::string ResourcePath(std::string path) {
  // Every occurrence is cut, so Assets/Resources/Windows/Shop.prefab becomes Windows/Shop, and a
  // path already in that form passes unchanged.
  for (const std::string_view cut : {"Assets/Resources/", ".yaml", ".prefab"}) {
    for (size_t at = path.find(cut); at != std::string::npos; at = path.find(cut)) {
      path.erase(at, cut.size());
    }
  }
  return path;
}

}  // namespace

void WindowManager::Describe(Fields& fields) {
  fields("canvasRectTransform", canvasRectTransform)("canvas", canvas);
  fields("windowsPrefabPaths", windowsPrefabPaths)("windowTransform", windowTransform);
  fields("testWindow", testWindow)("transition", transition)("skipButton", skipButton);
  fields("coinBarPrefab", coinBarPrefab)("coinBarTransform", coinBarTransform);
  fields("coinController", coinController);
}

int WindowManager::CoinsInFlight() { return std::max(0, Store::GetInt(kCoinsInFlightKey)); }

// With 200 coins in the balance and 30 in flight, the balance becomes 230 and the count 0.
void WindowManager::PayCoinsInFlight() {
  const int flying = CoinsInFlight();
  if (flying == 0) return;
  // Paid and forgotten in one frame, so that one commit of the store holds both or neither.
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + flying);
  SetCoinsInFlight(0);
}

void WindowManager::OnPrepare(SceneObject&) {
  for (const WindowByType& row : windowsPrefabPaths) {
    if (row.windowType == WindowType::MenuScreen) {
      TemplatePreparation::Prepare(Assets::Load<TemplateFile>(ResourcePath(row.windowPath)));
    }
  }
}

void WindowManager::OnCreate() {
  // The others are built a few a frame once the first level stands, before a button opens one.
  Sequence(this)
      .AppendInterval(kPrepareWindowsDelay)
      .AppendCallback({this, [this] {
                         for (const WindowByType& row : windowsPrefabPaths) {
                           TemplatePreparation::Prepare(
                               Assets::Load<TemplateFile>(ResourcePath(row.windowPath)));
                         }
                       }});
  // Has to come before any new fly starts, or that fly's coins would be paid here and again on
  // arrival.
  PayCoinsInFlight();
  // A developer window that was only hidden comes back.
  TouchManager::OnDebug.Subscribe(this, [this] {
    // A hidden window still counts as active, and ShowWindow would drop the request for it.
    if (IsWindowActive(WindowType::DebugScreen)) {
      ShowHiddenWindow(WindowType::DebugScreen);
    } else {
      ShowWindow(WindowType::DebugScreen);
    }
  });
  ZavuAdsManager::OnPlayAgainReward.Subscribe(this,
                                              &WindowManager::ZavuAdsManager_OnPlayAgainReward);
  // Without a template the bar stays null, which the methods that use it check for.
  if (coinBarPrefab) currentCoinBar = Instantiate(coinBarPrefab, coinBarTransform);
}

Ref<BaseWindow> WindowManager::FindActive(WindowType windowType) const {
  for (const Ref<BaseWindow>& window : activeWindows) {
    // An entry may be null: a window destroyed elsewhere stays in the list until the next
    // ShowWindow clears it out.
    if (window && window->Type() == windowType) return window;
  }
  return {};
}

bool WindowManager::IsWindowActive(WindowType windowType) const {
  return static_cast<bool>(FindActive(windowType));
}

void WindowManager::ShowWindow(WindowType windowType, std::shared_ptr<BaseWindowInfo> windowInfo) {
  Assets::ReleaseUnused();
  // If a type is listed twice, the first row wins.
  const auto row = std::ranges::find(windowsPrefabPaths, windowType, &WindowByType::windowType);
  if (row == windowsPrefabPaths.end() || row->windowPath.empty()) return;
  const auto prefab = Template<BaseWindow>::Load(ResourcePath(row->windowPath));
  if (!prefab || IsWindowActive(windowType)) return;

  const Ref<BaseWindow> window = Instantiate(prefab, windowTransform);
  // Done before Show, so the window is never seen while the UI is switched off.
  if (isNeedDisableUi && windowType != WindowType::DebugScreen) HideUi(*window);
  if (!windowInfo) windowInfo = std::make_shared<BaseWindowInfo>();
  // Added to the opener's own handlers, not put in their place. Each opening therefore needs an
  // info of its own, since a reused one would gather a handler per window. A plain hide reports
  // false and keeps the window listed.
  windowInfo->onHided += Callback<bool>(this, [this, window](bool isDestroyed) {
    if (isDestroyed) std::erase(activeWindows, window);
  });
  // Gone windows are dropped here, the one place that adds to the list.
  std::erase_if(activeWindows, [](const Ref<BaseWindow>& open) { return !open; });
  window->Show(windowInfo);
  activeWindows.push_back(window);
}

void WindowManager::Hide(WindowType windowType, Action onComplete) {
  const Ref<BaseWindow> window = FindActive(windowType);
  if (!window) {
    onComplete();
    return;
  }
  window->Hide(onComplete, true);
  // The handler added in ShowWindow erases the window too. If the hide took no time it has already
  // done so; otherwise it runs later. Whichever comes second finds nothing to erase.
  std::erase(activeWindows, window);
}

void WindowManager::ShowHiddenWindow(WindowType windowType) {
  if (const Ref<BaseWindow> window = FindActive(windowType)) window->Show(nullptr);
}

void WindowManager::ShowCoinBar() {
  if (!currentCoinBar) return;
  isCoinBarShown = true;
  currentCoinBar->Show();
}

void WindowManager::HideCoinBar(bool isImmediately) {
  if (!currentCoinBar) return;
  isCoinBarShown = false;
  currentCoinBar->Hide(isImmediately);
}

void WindowManager::StartCoinAnimation(Vec3 startAnimationPosition, int reward,
                                       CoinAnimationCallbacks coinAnimationCallbacks,
                                       bool isUiAnimation,
                                       const CoinAnimationInfo* newCoinAnimationInfo,
                                       std::optional<Vec3> newEndPosition,
                                       Template<CoinAnimation> newCoinAnimation, bool isCoins) {
  // Recorded before the fly starts, so a quit at any moment leaves the unpaid rest in the store. A
  // reward of 100 arriving as 40 and 60 takes the count from 100 to 60 to 0 while the balance
  // grows by the same batches.
  if (isCoins) SetCoinsInFlight(CoinsInFlight() + std::max(0, reward));
  coinAnimationCallbacks.onEndFly += Callback<int>(this, [this, isCoins](int batch) {
    if (!isCoins) return;
    ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + batch);
    SetCoinsInFlight(CoinsInFlight() - batch);
    OnCoinCollected();
    if (currentCoinBar) currentCoinBar->CoinCollected();
  });

  if (!coinController) {
    LogError("there is no coin controller to fly {} coins", reward);
    // The whole reward arrives as a single batch through the handler above, so coins are still
    // paid without a fly, and the caller still hears that the animation ended.
    coinAnimationCallbacks.onEndFly(reward);
    coinAnimationCallbacks.animationEnded();
    return;
  }
  // Stands when there is neither a given end nor a coin bar: the coins then end where they began.
  Vec3 end = startAnimationPosition;
  if (newEndPosition) {
    end = *newEndPosition;
  } else if (!currentCoinBar) {
    LogError("there is no coin bar for the coins to fly to");
  } else if (isUiAnimation) {
    end = currentCoinBar->CoinPosition();
  } else {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 screen = currentCoinBar->CoinScreenPosition();
    // The bar's position is in screen pixels, so it is turned into a world point. The depth passed
    // is the negated camera z: a camera at z -10 gives 10, its distance to the plane z = 0.
    end = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->object->Position().z});
  }
  coinController->StartCoinAnimation(startAnimationPosition, end, reward,
                                     std::move(coinAnimationCallbacks), newCoinAnimationInfo,
                                     newCoinAnimation, isCoins);
}

// The pay-again reward is a paying fly in UI space: on a 1080 by 1920 screen it starts at 540,
// 960.
void WindowManager::ZavuAdsManager_OnPlayAgainReward(int coins) {
  // The origin of a screen canvas is its bottom left: the coins come from the middle instead.
  StartCoinAnimation(Vec3(Screen::Size() / 2.0f, 0), coins, {}, true);
  if (const Ref<AddCoinView> view = AddCoinView::Instance()) view->Show();
}

void WindowManager::PlayTransition() {
  if (transition) transition->Play();
}

void WindowManager::ShowSkipButton() {
  if (skipButton) skipButton->Show();
}

void WindowManager::HideSkipButton(bool isImmediately) {
  if (skipButton) skipButton->Hide(isImmediately);
}

void WindowManager::ShowRateUs(Callback<bool> callback) {
  // Only the key's presence counts, not its value.
  if (Store::HasKey(IS_RATE_US_SHOWED)) {
    callback(false);
    return;
  }
  const auto info = std::make_shared<BaseWindowInfo>();
  // Assigned before ShowWindow, which adds the manager's handler to the same callback; assigning
  // afterwards would wipe that handler out. The answer is true whether the window was destroyed or
  // only hidden.
  info->onHided = [callback](bool) { callback(true); };
  ShowWindow(WindowType::RateUs, info);
  VelnorController::ShowRateUsPopup();
  Store::SetInt(IS_RATE_US_SHOWED, 1);
}

// The window stays active and goes on running; a canvas group with zero alpha is all that makes it
// invisible. The group is remembered so that switching the UI back on can remove it.
void WindowManager::HideUi(BaseWindow& window) {
  disableUiGroups.push_back(
      window.object->Add<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; }));
}

void WindowManager::SetIsNeedDisableUi(bool value) {
  // Without this check, setting true twice would add a second group to each open window.
  if (value == isNeedDisableUi) return;
  if (value) {
    // Covers the windows open now; ShowWindow reads the flag for those opened later. The developer
    // window is left out so that the switch can be turned back.
    for (const Ref<BaseWindow>& window : activeWindows) {
      if (window && window->Type() != WindowType::DebugScreen) HideUi(*window);
    }
  } else {
    for (const AnyRef& group : disableUiGroups) toyshelf::Destroy(group);
    disableUiGroups.clear();
  }
  isNeedDisableUi = value;
}

}  // namespace toyshelf
