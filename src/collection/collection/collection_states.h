#pragma once

#include "collection/collection/base_collection_state.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace toyshelf {

class BoxPlacement;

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

}  // namespace toyshelf
