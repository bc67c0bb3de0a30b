#pragma once

#include "collection/collection/base_collection_state.h"
#include "collection/shelves/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace toyshelf {

class BoxPlacement;
class LocationChunk;

/// The collection is closed: no gesture reaches it.
class DisabledCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

  static inline Event<> OnEnter;

 private:
  void OnEntered() override;
};

/// Whole shelves, one at a time: the player steps between them and taps a place to look at it.
class ShelfCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

 private:
  void OnEntered() override;
  void OnExited() override;
  void OnBackButtonClicked() override;

  void BoxPlacement_OnClick(Ref<BoxPlacement> placement);
  void NextShelf();
  void PreviousShelf();

  /// Owns the subscriptions of one stay in the state.
  Token listener;
};

/// One place of the shown shelf from close up: the player swipes or presses the arrows to its
/// neighbours, opens the turnable view, replays the place's level or its golden part, or unlocks
/// the location's animation. A replay hands the selection over to the level core and rebuilds the
/// level as the selected one.
class SwipingCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

  /// A location model stands on the selected place.
  static bool CanShowReplayButton();
  /// That model has a golden part, not yet received for its level.
  static bool CanShowGoldPackButton();

  void OnSwipeReceived(SwipeDirection direction);
  void OnButtonClicked(SwipeDirection direction) { OnSwipeReceived(direction); }

 private:
  void OnEntered() override;
  void OnExited() override;
  void OnBackButtonClicked() override;

  void OnZoomButtonClicked();
  void OnGoldPackButtonClicked();
  void OnReplayButtonClicked();
  /// Rebuilds the level as the selected one and brings its closed box from the shelf to the
  /// table.
  void RunLevel();
  void SetupAnimation();
  /// Offers the selected model's animation when it has one not yet unlocked.
  bool TryShowAnimateButton();
  void HideAnimateButton();
  void UpdateButtonBadges();
  void UnlockAnimation(const Ref<LocationChunk>& chunk);
  void PreviewLocationChunkChanged(const Ref<LocationChunk>& previousLocationChunk);

  Token listener;
};

/// The selected object close up, turned by drags and zoomed by pinches. Back returns it to its
/// pose over `ExitRotatingStateAnimationDuration`.
class RotatingCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

 private:
  void OnEntered() override;
  void OnExited() override;
  void OnBackButtonClicked() override;

  void ZoomController_OnZoom();

  Token listener;
  /// Tags the return of the object to its pose.
  Token moveId;
};

}  // namespace toyshelf
