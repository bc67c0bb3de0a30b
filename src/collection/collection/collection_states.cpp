#include "collection/collection/collection_states.h"

#include <algorithm>

#include "collection/collection/collection_manager.h"
#include "collection/collection/rotate_gesture_tracker.h"
#include "collection/collection/swipe_gesture_tracker.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_box.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "meta/home/menu_window.h"
#include "services/exit_view.h"
#include "services/zavu_push_item.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

namespace {

int PreviousShelvesCount() {
  return static_cast<int>(ShelfManager::Instance()->AllPreviousShelves().size());
}

void Show(const Ref<BaseAnimation>& animation) {
  if (animation && !animation->IsShow()) animation->Show(nullptr);
}

void Hide(const Ref<BaseAnimation>& animation) {
  if (animation && animation->IsShow()) animation->Hide(false);
}

// A place counts when a finished model or a box stands on it.
bool HoldsSomething(const Shelf& shelf, int index) {
  const Ref<SceneObject> place = shelf.GetBoxPlacement(index)->object;
  const auto on = [&](const Ref<SceneObject>& thing) {
    for (Ref<SceneObject> at = thing; at; at = at->Parent()) {
      if (at == place) return true;
    }
    return false;
  };
  return std::ranges::any_of(
             shelf.ExistedChunks(),
             [&](const Ref<LocationChunk>& chunk) { return chunk && on(chunk->object); }) ||
         std::ranges::any_of(shelf.ExistedBoxes(),
                             [&](const Ref<ShelfBox>& box) { return box && on(box->object); });
}

}  // namespace

void DisabledCollectionState::OnEntered() {
  OnEnter();
  if (manager.SwipeTracker()) manager.SwipeTracker()->Disable();
  if (manager.RotateTracker()) manager.RotateTracker()->Disable();
}

void ShelfCollectionState::OnEntered() {
  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) {
    menu->HideTapToStartAnimation();
    menu->ShowCollectionBackButton();
    menu->HideMenuButtons();
    menu->HideSettingsButton();
  }
  Show(manager.TapToSetAnimation());
  manager.NextShelfButton()->OnClick.Subscribe(&listener, [this] { NextShelf(); });
  manager.PreviewShelfButton()->OnClick.Subscribe(&listener, [this] { PreviousShelf(); });
  const int shown = *CollectionManager::CurrentShelfIndex;
  if (PreviousShelvesCount() > 0 && shown < PreviousShelvesCount()) {
    Show(manager.NextShelfButtonAnimation());
  }
  if (shown > 0) Show(manager.PreviewShelfButtonAnimation());
  BoxPlacement::Click.Subscribe(
      &listener, [this](Ref<BoxPlacement> placement) { BoxPlacement_OnClick(placement); });
}

void ShelfCollectionState::BoxPlacement_OnClick(Ref<BoxPlacement> placement) {
  if (*ExitView::IsShowing) return;
  // Places of the shelves out of view, and of the room behind, take no taps.
  const Ref<Shelf> shelf =
      ShelfManager::Instance()->GetShelf(*CollectionManager::CurrentShelfIndex);
  const int index = shelf->GetBoxPlacementIndex(placement);
  if (index < 0 || !HoldsSomething(*shelf, index)) return;
  *CollectionManager::SelectedBoxPlacement = placement;
  *CollectionManager::SelectedBoxLevelNumber = shelf->StartIndex() + index + 1;
}

void ShelfCollectionState::NextShelf() {
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  int& shown = *CollectionManager::CurrentShelfIndex;
  const int count = PreviousShelvesCount();
  if (shown >= count) return;
  if (shown + 1 >= count) Hide(manager.NextShelfButtonAnimation());
  Show(manager.PreviewShelfButtonAnimation());
  if (shown - 1 >= 0) shelves->GetShelf(shown - 1)->ClearShelf();
  shelves->GetShelf(shown + 1)->CreateLevels();
  ++shown;
}

void ShelfCollectionState::PreviousShelf() {
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  int& shown = *CollectionManager::CurrentShelfIndex;
  if (shown <= 0) return;
  if (shown == 1) Hide(manager.PreviewShelfButtonAnimation());
  if (PreviousShelvesCount() > 0) Show(manager.NextShelfButtonAnimation());
  if (shown + 1 <= PreviousShelvesCount()) shelves->GetShelf(shown + 1)->ClearShelf();
  shelves->GetShelf(shown - 1)->CreateLevels();
  --shown;
}

void ShelfCollectionState::OnBackButtonClicked() {
  *CollectionManager::CurrentShelfIndex = 0;
  ShelfManager::Instance()->GetShelf(0)->CreateLevels();
  if (const Ref<MenuWindow> menu = MenuWindow::Instance()) {
    menu->ShowSettingsButton();
    menu->HideCollectionBackButton();
    menu->ShowMenuButtons();
    menu->ShowTapToStartAnimation();
  }
  manager.StateMachine().ChangeState<DisabledCollectionState>();
  manager.DestroyPreviousShelvesLater();
  *CollectionManager::IsActive = false;
  *CollectionManager::IsPlayingCollectionBox = false;
  *CollectionManager::IsPlayingGoldPacket = false;
  *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket = false;
  ZavuPushItem::ShowCurrentZavuPushItem();
}

void ShelfCollectionState::OnExited() {
  BoxPlacement::Click.Unsubscribe(&listener);
  manager.NextShelfButton()->OnClick.Unsubscribe(&listener);
  manager.PreviewShelfButton()->OnClick.Unsubscribe(&listener);
  Hide(manager.NextShelfButtonAnimation());
  Hide(manager.PreviewShelfButtonAnimation());
  Hide(manager.TapToSetAnimation());
}

}  // namespace toyshelf
