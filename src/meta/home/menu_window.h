#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "meta/home/menu_button.h"
#include "meta/packets/gold_packet_ui.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class CollectionManager;
class FadeAnimation;
class GoldPacketUi;
class Image;
class RankUi;
class Text;
enum class LevelState;

/// What the level opens the home screen with.
struct MenuWindowInfo : BaseWindowInfo {
  /// The window offers the location's golden part.
  bool isGoldenPacket = false;
};

/// The home screen over the level whenever no part is being built: the tap hint to bring the box
/// or to build the next part, the location's progress, the rank panel, the menu buttons and the
/// golden-packet offer. It starts nothing itself: taps and buttons become class-wide events that
/// the level and the window manager act on.
class MenuWindow final : public BaseWindow {
 public:
  static constexpr const char* START_TEXT_KEY = "menuwindow_taptostart";
  static constexpr const char* BUILD_TEXT_KEY = "menuwindow_taptobuild";
  static constexpr const char* kGoldenPlace = "dj_mfzs";

  void Describe(Fields& fields) override;

  void Show(std::shared_ptr<BaseWindowInfo> info) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  void ShowSettingsButton();
  void HideSettingsButton();
  void ShowMenuButtons();
  void HideMenuButtons();
  /// The tapping hand; hiding it also puts the tap hint, the rank panel and the progress bar away,
  /// and showing it brings back what was put away.
  void ShowTapToStartAnimation();
  void HideTapToStartAnimation();
  void ShowCollectionBackButton();
  void HideCollectionBackButton();
  /// For developers: plays the rank bar as after a location.
  void RankShow();

  bool IsBuildButtonShown() const { return isBuildButtonShown; }
  bool IsGoldenPacket() const { return isGoldenPacket; }
  Ref<GoldPacketUi> CurrentGoldPacketUi() const { return goldPacketUi; }

  /// The window made last.
  /// Seconds that a closed collection stays before it goes.
  static constexpr float kCollectionDestroyDelay = 4;

  static Ref<MenuWindow> Instance() { return *instance; }

  /// The player tapped while the start hint showed.
  static inline Event<> OnStartOpenBoxButtonClicked;
  /// The player tapped while the build hint showed.
  static inline Event<> OnBuildButtonClicked;
  static inline Event<> OnEpicLevelButtonClicked;
  /// The golden offer is over: true after a watched video, false when declined.
  static inline Event<bool> OnGoldenPacketButtonClicked;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Level_OnLevelStateChanged(LevelState state);
  void Level_OnNeedShowBuildButton();
  void Level_OnNeedShowStartOpenBoxButton();
  void RankUi_OnRankFilled();
  void ChestController_OnGoToChest();
  /// Invites the player into a big level on the promoting level number or on a rank that opens
  /// one.
  void TryShowBigLevelPromotion();
  void CollectionBackButton_OnClick();
  void TapController_OnDown();
  void SplashScreen_OnGameSceneLoad();
  void MenuButton_OnPress(MenuButtonType type);
  void MinifigureController_OnNeedShowExtraUi(bool isShelf);
  void ShowGoldenPacketUiWhenPlaced();
  void CreateAndShowGoldenPacketUi();
  void GoldPacketUi_OnButtonClicked(bool isAccept);
  void ShowRankPanel(Action onShown);
  void ShowPushItem();
  static void ClosePushItem();
  void AddToShowAnimations(const Ref<BaseAnimation>& animation);

  Template<CollectionManager> collectionManagerPrefab;
  Ref<SceneObject> collectionManagerParent;
  /// The collection opened from this window, until it has gone back to its disabled state.
  Ref<CollectionManager> collectionManager;
  Ref<RankUi> rankUi;
  Ref<BaseAnimation> settingsButtonAnimation;
  Ref<BaseAnimation> showHideRankAnimationInfo;
  Template<GoldPacketUi> goldPacketUiPrefab;
  Ref<BaseAnimation> showHideProgressBarAnimation;
  Ref<BaseAnimation> showHideStartTutorialAnimation;
  Ref<Text> startShowButtonText;
  Ref<Button> collectionBackButton;
  Ref<BaseAnimation> showHideCollectionBackButtonAnimation;
  Ref<Image> progressImage;
  std::vector<Ref<Text>> progressTexts;
  Ref<Button> settingsButton;
  /// In the order they come in.
  std::vector<Ref<MenuButton>> menuButtons;
  float delayBetweenShowMenuButtons = 0.08f;  ///< Seconds.
  /// The last completed level after which the big levels are first offered.
  int levelNumberToPromoteBigLevels = 2;
  bool isRankUpdNow = false;
  Ref<FadeAnimation> tapToStartAnimation;

  bool isBuildButtonShown = false;
  bool isGoldenPacket = false;
  Ref<GoldPacketUi> goldPacketUi;
  bool isFirstShow = true;
  /// The tap hint, the rank panel and the progress bar were put away for the collection, to come
  /// back after it.
  bool isHintPutAway = false;
  bool isRankPutAway = false;
  bool isProgressPutAway = false;

  static inline AppLocal<Ref<MenuWindow>> instance;
};

}  // namespace toyshelf
