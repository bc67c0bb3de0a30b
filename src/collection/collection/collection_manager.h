#pragma once

#include <memory>

#include "collection/collection/collection_state_machine.h"
#include "engine/core/app_local.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class BoxPlacement;
class Button;
class LocationChunk;
class RotateGestureTracker;
class ShelfBox;
class SwipeGestureTracker;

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

  void Describe(Fields& fields) override;

  /// Opens the collection in its start state, with every earlier shelf standing beside the
  /// current one.
  void Enter();
  void OnBackButtonClicked();

  int GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) const;
  int GetSelectedBoxPlacementIndex() const;
  /// The 1-based level number of the selected place on the shown shelf.
  int GetSelectedLevelNumber() const;
  /// Where the camera looks at the shown shelf when a replayed level starts.
  Vec3 GetSelectedShelfLocation() const;
  /// Leaves the earlier shelves for `kDestroyShelvesDelay`; opening the collection again calls it
  /// off.
  void DestroyPreviousShelvesLater();

  CollectionStateMachine& StateMachine() { return *stateMachine; }
  const Ref<toyshelf::SwipeGestureTracker>& SwipeTracker() const { return _swipeGestureTracker; }
  const Ref<toyshelf::RotateGestureTracker>& RotateTracker() const { return _rotateGestureTracker; }
  const Ref<BaseAnimation>& TapToSetAnimation() const { return _tapToSetAnimation; }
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
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<toyshelf::SwipeGestureTracker> _swipeGestureTracker;
  Ref<toyshelf::RotateGestureTracker> _rotateGestureTracker;
  Ref<Button> _nextShelfButton;
  Ref<Button> _previewShelfButton;
  Ref<BaseAnimation> _tapToSetAnimation;
  StartingState startState = StartingState::ShelfState;

  /// The id of the pending destruction of the earlier shelves, which outlives any one screen.
  static inline AppLocal<Token> destroyShelvesId;

  Ref<BaseAnimation> nextShelfButtonAnimation;
  Ref<BaseAnimation> previewShelfButtonAnimation;
  std::unique_ptr<CollectionStateMachine> stateMachine;
};

}  // namespace toyshelf
