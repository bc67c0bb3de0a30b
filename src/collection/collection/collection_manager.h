#pragma once

#include <memory>
#include <vector>

#include "collection/collection/collection_state_machine.h"
#include "engine/core/app_local.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class BoxPlacement;
class Button;
class DirectionIndicationButton;
class LocationChunk;
class RotateController;
class RotateGestureTracker;
class ShelfBox;
class SwipeGestureTracker;
struct AnimateButton;

/// The collection screen, made by the home screen each time the player opens it: its buttons,
/// its gesture trackers and the state machine whose states do the work. The class-wide fields
/// hold the selection and the replay flags that the rest of the game reads while a level is
/// replayed from the collection; none is saved.
class CollectionManager final : public Component {
 public:
  enum class StartingState { None = 0, ShelfState = 1, MinifigureState = 2 };

  /// The home screen's badge on the collection button shows until this key exists.
  static constexpr const char* COLLECTION_OPENED_KEY = "CollectionOpened";
  /// Seconds after leaving the collection before its earlier shelves go.
  static constexpr float kDestroyShelvesDelay = 1;
  /// Seconds that the gold-pack button takes to slide to its place.
  static constexpr float kGoldButtonMoveDuration = 0.3f;

  CollectionManager();
  ~CollectionManager() override;

  void Describe(Fields& fields) override;

  /// Opens the collection in its start state, with every earlier shelf standing beside the
  /// current one.
  void Enter();
  void OnBackButtonClicked();

  /// The gold-pack button slides to the middle, where the animation button would stand, or back.
  void SetGoldButtonOnCenterPosition();
  void SetGoldButtonOnStartPosition();

  // The selection is class-wide: a replay asks for it after the screen itself has gone.
  static int GetBoxPlacementIndex(const Ref<BoxPlacement>& placement);
  /// The selected place's index on the shown shelf.
  static int GetSelectedBoxPlacementIndex();
  /// The 1-based level number of the selected place, as it was when it was selected.
  static int GetSelectedLevelNumber();
  /// Where the camera looks at the shown shelf when a replayed level starts.
  static Vec3 GetSelectedShelfLocation();
  /// Selects `placement` of the shown shelf, and remembers its level number.
  static void Select(const Ref<BoxPlacement>& placement);
  /// Leaves the earlier shelves for `kDestroyShelvesDelay`; opening the collection again calls it
  /// off.
  void DestroyPreviousShelvesLater();

  CollectionStateMachine& StateMachine() { return *stateMachine; }
  const Ref<toyshelf::SwipeGestureTracker>& SwipeTracker() const { return _swipeGestureTracker; }
  const Ref<toyshelf::RotateGestureTracker>& RotateTracker() const { return _rotateGestureTracker; }
  const Ref<BaseAnimation>& TapToSetAnimation() const { return _tapToSetAnimation; }
  const Ref<BaseAnimation>& DegreesIconAnimation() const { return _degreesIconAnimation; }
  const Ref<BaseAnimation>& ShowHidePinchToZoomTextAnimation() const {
    return showHidePinchToZoomTextAnimation;
  }
  const std::vector<Ref<DirectionIndicationButton>>& DirectionIndicationButtons() const {
    return _directionIndicationButtons;
  }
  const Ref<Button>& ZoomButton() const { return _zoomButton; }
  const Ref<Button>& GoldPackButton() const { return _goldPackButton; }
  const Ref<Button>& ReplayButton() const { return _replayButton; }
  const Ref<BaseAnimation>& ZoomButtonAnimation() const { return zoomButtonAnimation; }
  const Ref<BaseAnimation>& GoldPackButtonAnimation() const { return goldPackButtonAnimation; }
  const Ref<BaseAnimation>& ReplayButtonAnimation() const { return replayButtonAnimation; }
  const Ref<toyshelf::RotateController>& RotateController() const { return rotateController; }
  AnimateButton& PaidButton() { return *paidButton; }
  AnimateButton& RewardedButton() { return *rewardedButton; }
  AnimateButton& DefaultButton() { return *defaultButton; }
  /// The animation button on show, or none.
  AnimateButton* CurrentAnimateButton = nullptr;
  float ExitRotatingStateAnimationDuration() const { return exitRotatingStateAnimationDuration; }
  const Ref<Button>& NextShelfButton() const { return _nextShelfButton; }
  const Ref<Button>& PreviewShelfButton() const { return _previewShelfButton; }
  const Ref<BaseAnimation>& NextShelfButtonAnimation() const { return nextShelfButtonAnimation; }
  const Ref<BaseAnimation>& PreviewShelfButtonAnimation() const {
    return previewShelfButtonAnimation;
  }
  StartingState StartState() const { return startState; }

  static inline AppLocal<Ref<CollectionManager>> Instance;
  static inline AppLocal<Ref<BoxPlacement>> SelectedBoxPlacement;
  static inline AppLocal<int> SelectedBoxLevelNumber{0};
  static inline AppLocal<Ref<SceneObject>> SelectedObjectTransform;
  static inline AppLocal<Ref<LocationChunk>> SelectedLevelChunk;
  static inline AppLocal<Ref<ShelfBox>> SelectedLevelBox;
  static inline AppLocal<int> CurrentShelfIndex{0};
  static inline AppLocal<int> BeforeLevelIndex{0};
  static inline AppLocal<bool> IsActive{false};
  static inline AppLocal<bool> IsPlayingCollectionBox{false};
  static inline AppLocal<bool> IsPlayingGoldPacket{false};
  static inline AppLocal<bool> IsReplayingLocationWithAlreadyReceivedGoldenPacket{false};
  static inline AppLocal<bool> IsReturningFromBigLevelsToCollectionItemBuilding{false};

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<toyshelf::SwipeGestureTracker> _swipeGestureTracker;
  Ref<toyshelf::RotateGestureTracker> _rotateGestureTracker;
  Ref<Button> _nextShelfButton;
  Ref<Button> _previewShelfButton;
  Ref<BaseAnimation> _tapToSetAnimation;
  Ref<BaseAnimation> _degreesIconAnimation;
  std::vector<Ref<DirectionIndicationButton>> _directionIndicationButtons;
  Ref<Button> _zoomButton;
  Ref<Button> _goldPackButton;
  Ref<Button> _replayButton;
  /// The replay button's look when a replay takes a video, and when it does not.
  Ref<SceneObject> adsReplayButtonGroup;
  Ref<SceneObject> usualReplayButtonGroup;
  Ref<toyshelf::RotateController> rotateController;
  // The animation's unlock for coins, for a video and for nothing.
  std::unique_ptr<AnimateButton> paidButton;
  std::unique_ptr<AnimateButton> rewardedButton;
  std::unique_ptr<AnimateButton> defaultButton;
  float exitRotatingStateAnimationDuration = 0.4f;  ///< Seconds.
  Ref<BaseAnimation> showHidePinchToZoomTextAnimation;
  StartingState startState = StartingState::ShelfState;

  /// The id of the pending destruction of the earlier shelves, which outlives any one screen.
  static inline AppLocal<Token> destroyShelvesId;

  Ref<BaseAnimation> nextShelfButtonAnimation;
  Ref<BaseAnimation> previewShelfButtonAnimation;
  Ref<BaseAnimation> zoomButtonAnimation;
  Ref<BaseAnimation> goldPackButtonAnimation;
  Ref<BaseAnimation> replayButtonAnimation;
  /// Of the gold-pack button's graphic, where the template puts it.
  Vec2 goldButtonAnchoredPosition{0};
  std::unique_ptr<CollectionStateMachine> stateMachine;
};

}  // namespace toyshelf
