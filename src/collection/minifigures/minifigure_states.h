#pragma once

#include "collection/collection/base_collection_state.h"
#include "collection/shelves/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

class BoxPlacement;

/// The minifigure window's collection at rest: the series shelf, with the buttons to the next and
/// the previous series.
class MinifigureShelfCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

  /// One series on, when `shelfIndex` lies past the current one, else one back.
  void ChangeShelf(int shelfIndex);
  void NextShelfButton_OnClick();
  void PreviewShelfButton_OnClick();

  static inline Event<> OnEnter;

 private:
  void OnEntered() override;
  void OnExited() override;

  Token listener;
};

/// Browsing the figures of one series: a tap on a built figure, or on a packet, looks at it.
class MinifigureCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

  /// With the position of the series' shelf.
  static inline Event<Vec3> OnEnter;

 private:
  void OnEntered() override;
  void OnExited() override;
  void OnBackButtonClicked() override;
  void BoxPlacement_OnClick(Ref<BoxPlacement> placement);

  Token listener;
};

/// One figure close up: swipes step to the next built figure in their direction.
class SwipingMinifiguresCollectionState final : public BaseCollectionState {
 public:
  using BaseCollectionState::BaseCollectionState;

 private:
  void OnEntered() override;
  void OnExited() override;
  void OnBackButtonClicked() override;
  void SwipeGestureTracker_SwipeReceived(SwipeDirection direction);
  /// Makes the place the selection and looks at what stands on it.
  void Select(Ref<BoxPlacement> placement);

  Token listener;
};

}  // namespace toyshelf
