#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "shell/helpers/singleton.h"
#include "ui/windows/base_window_info.h"
#include "ui/windows/window_type.h"

namespace toyshelf {

class BaseWindow;
class Canvas;
class CoinAnimation;
class CoinBar;
class CoinController;
class SkipButton;
class Transition;
class UiRect;
struct CoinAnimationCallbacks;
struct CoinAnimationInfo;

/// Opens the game's windows by type from the window list, at most one of each type, and hides and
/// re-shows them. It also owns the coin bar with the coin fly that fills it, and the screen
/// transition. One lives in the game scene.
class WindowManager final : public Singleton<WindowManager> {
 public:
  void Describe(Fields& fields) override;

  /// Opens a window of that type unless one is open already; a dropped request never calls back.
  /// A null info stands for an empty one.
  void ShowWindow(WindowType windowType, std::shared_ptr<BaseWindowInfo> windowInfo = nullptr);
  /// Hides and destroys the open window of that type; with none, calls `onComplete` at once. The
  /// type counts as closed at once, so a new one may open while the old one animates out.
  void Hide(WindowType windowType, Action onComplete = {});
  /// Shows again an open window that hid without being destroyed.
  void ShowHiddenWindow(WindowType windowType);
  /// Whether a window of that type is open, hidden or not.
  bool IsWindowActive(WindowType windowType) const;

  void ShowCoinBar();
  void HideCoinBar(bool isImmediately);
  bool IsCoinBarShown() const { return isCoinBarShown; }
  Ref<CoinBar> CurrentCoinBar() const { return currentCoinBar; }

  /// Flies a reward from `startAnimationPosition` to the coin bar's icon, or to `newEndPosition`.
  /// With `isCoins`, each arriving batch is added to the balance, and what is still on its way is
  /// saved, so that the next start pays what a quit kept from arriving; otherwise the fly pays
  /// nothing and uses `newCoinAnimation` as its sprite. Positions are world points: screen pixels
  /// on the UI canvas when `isUiAnimation`. A null `newCoinAnimationInfo` takes the controller's.
  void StartCoinAnimation(Vec3 startAnimationPosition, int reward,
                          CoinAnimationCallbacks coinAnimationCallbacks, bool isUiAnimation,
                          const CoinAnimationInfo* newCoinAnimationInfo = nullptr,
                          std::optional<Vec3> newEndPosition = {},
                          Template<CoinAnimation> newCoinAnimation = {}, bool isCoins = true);

  void PlayTransition();
  void ShowSkipButton();
  void HideSkipButton(bool isImmediately);

  /// Opens the rate-us window once in the game's life; later calls answer false at once.
  void ShowRateUs(Callback<bool> callback);

  /// Makes every window but the developer window invisible while set.
  bool IsNeedDisableUi() const { return isNeedDisableUi; }
  void SetIsNeedDisableUi(bool value);

  Ref<Canvas> GetCanvas() const { return canvas; }
  Ref<UiRect> CanvasRectTransform() const { return canvasRectTransform; }

  void TEST_SHOW_WINDOW() { ShowWindow(testWindow); }
  void TEST_HIDE_WINDOW() { Hide(testWindow); }

  /// Once for every batch of coins that a paying coin fly brings into the coin bar.
  static inline Event<> OnCoinCollected;

  static constexpr const char* IS_RATE_US_SHOWED = "is_rate_us_showed";

  /// Coins of paying flies that have not yet reached the balance.
  static int CoinsInFlight();

 private:
  void OnCreate() override;
  /// The home screen, which the game opens as soon as it starts, is built while the scene loads.
  void OnPrepare(SceneObject& scene) override;
  /// Adds to the balance what was in flight when the game last stopped.
  static void PayCoinsInFlight();

  Ref<BaseWindow> FindActive(WindowType windowType) const;
  void HideUi(BaseWindow& window);
  void ZavuAdsManager_OnPlayAgainReward(int coins);

  Ref<UiRect> canvasRectTransform;
  Ref<Canvas> canvas;
  std::vector<WindowByType> windowsPrefabPaths;
  Ref<SceneObject> windowTransform;
  WindowType testWindow = WindowType::MenuScreen;
  Ref<Transition> transition;
  Ref<SkipButton> skipButton;
  Template<CoinBar> coinBarPrefab;
  Ref<SceneObject> coinBarTransform;
  Ref<CoinController> coinController;

  /// In the order they opened.
  std::vector<Ref<BaseWindow>> activeWindows;
  Ref<CoinBar> currentCoinBar;
  bool isNeedDisableUi = false;
  bool isCoinBarShown = false;
  /// The groups that make the windows invisible, so that only these are taken away again.
  std::vector<AnyRef> disableUiGroups;
};

}  // namespace toyshelf
