#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer.h"
#include "meta/biglevels/records/big_level_settings.h"
#include "shell/helpers/animation_info.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class AddCoinsButton;
class BaseAnimation;
class LimitedOfferUiController;
class BigLevelComingSoon;
class BigLevelProgressBar;
class Button;
class Image;
class Text;
class UiRect;

/// What the big levels' screen opens with: the big levels in list order, whether a coming-soon
/// slot follows them, and the shown one with its progress in percent.
struct BigLevelWindowInfo : BaseWindowInfo {
  std::vector<BigLevelSettings> bigLevelsSettings;
  bool isWithComingSoon = false;
  int startIndex = 0;
  int startLevelProgress = 0;
};

/// The screen of the big-level mode, over the shown big location: the strip of big levels, the
/// way to the neighbours, buying and opening packets, unlocking the finished location's animation
/// for a video, the inspect mode, and the panels for a locked big level and for the slot of those
/// still to come. It keeps no game state: it shows what the big-level controller reports and
/// turns taps and drags into class-wide events for it.
class BigLevelWindow final : public BaseWindow, public DragHandler {
 public:
  static constexpr const char* LOCKED_LEVEL_TEXT = "biglevelscreen_reachexpertranktounlock";

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  void UpdateNotifications();
  void CheckNavigationButtons(bool isImmediate);
  void ShowHideNavigationButton(Ref<Button> button, bool isShow, bool isImmediate);
  void SetBuyPacketButtonAvailable(bool available);

  static inline Event<> OnBuyPacketButtonClicked;
  static inline Event<> OnCollectPacketButtonClicked;
  /// A drag step, as a share of the screen's width.
  static inline Event<float> OnProcessDrag;
  static inline Event<> OnDragEnded;
  /// −1 for the previous place, +1 for the next; more from a press on the strip.
  static inline Event<int> OnNavigationButtonClicked;
  static inline Event<> OnCloseButtonClicked;
  static inline Event<> OnAnimateButtonClicked;
  static inline Event<> OnInspectButtonClicked;
  static inline Event<> OnCloseInspectModeButtonClicked;
  /// A drag step as a share of the screen, for turning the inspected location.
  static inline Event<Vec2> OnProcessDragForRotation;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void BigLevelController_OnBigLevelOnScreenUpdated(int price, bool isPacketsAvailable,
                                                    bool isComingSoon, int rankIndexForOpen,
                                                    bool canShowAnimateButton, bool hasProgress);
  void BigLevelController_OnBigLevelChanged(int levelIndex, int progress);
  void BigLevelController_OnScrollValueChanged(float value);
  void BigLevelController_OnInspectionModeStarting();
  void BigLevelController_OnInspectionModeStarted();
  void BigLevelController_OnInspectionModeClosing();
  void BigLevelController_OnIspectionModeClosed();
  void ProgressManager_OnCoinsCountChanged(int coins);
  void ZoomController_OnZoom();
  void AnimateButton_OnClick();
  /// Shows or hides a button with its animation, taking taps only while shown.
  static void ShowButton(Ref<Button> button, Ref<BaseAnimation> animation, bool isShow);
  void ShowAfterComingSoon(bool isShow);

  Ref<Button> animateBigLevelButton;
  Ref<BaseAnimation> animateBigLevelButtonAnimation;
  Ref<BaseAnimation> showHideLevelLockedAnimationInfo;
  Ref<Text> textForLockedLevel;
  Ref<Button> closeBigLevelsButton;
  Ref<BaseAnimation> showHideExitButtonAnimation;
  Ref<Button> buyPacketButton;
  Ref<UiRect> buyPacketButtonRectTransform;
  Ref<Image> buyPacketButtonBackgroundImage;
  Sprite spriteForAvailableBuyPacketButton;
  Sprite spriteForNotAvailableBuyPacketButton;
  Ref<Text> buyPacketTextMesh;
  /// The price's colour while it can be paid, and while it cannot.
  Color materialForAvailableBuyPacketText;
  Color materialForNotAvailableBuyPacketText;
  Ref<Text> packetPriceText;
  Ref<BaseAnimation> showHideBuyPacketButtonAnimation;
  Ref<Button> openPacketButton;
  Ref<UiRect> openPacketButtonRectTransform;
  Ref<BaseAnimation> showHideOpenPacketButtonAnimation;
  Ref<BigLevelProgressBar> bigLevelProgressBar;
  Ref<BaseAnimation> showHideProgressBarAnimation;
  Sprite iconSpriteForComingSoon;
  /// What the coming-soon slot and a lock hide: among them the buy and open buttons.
  std::vector<Ref<BaseAnimation>> showHideAnimationsAfterComingSoon;
  Ref<BigLevelComingSoon> bigLevelComingSoon;
  Ref<Button> nextLevelButton;
  Ref<Button> previousLevelButton;
  AnimationInfo showHideNavigationButtonAnimationInfo;
  Ref<Button> inspectButton;
  Ref<BaseAnimation> showHideInspectButtonAnimation;
  Ref<Button> closeInspectModeButton;
  Ref<BaseAnimation> showHideCloseInspectModeButtonAnimation;
  Ref<BaseAnimation> showHideDegreesButtonAnimation;
  Ref<BaseAnimation> showHidePinchToZoomTextAnimation;
  Ref<AddCoinsButton> addCoinsButton;
  Ref<BaseAnimation> showHideAddCoinsButtonAnimation;
  Ref<LimitedOfferUiController> limitedOfferUiController;

  std::vector<BigLevelSettings> bigLevelsSettings;
  bool isCurrentComingSoon = false;
  bool isLockedShown = false;
  int currentPacketPrice = -1;
  Vec2 normalBuyPacketButtonPosition;
  Vec2 normalOpenPacketButtonPosition;
  bool canShowAnimateButton = false;
};

}  // namespace toyshelf
