#include "collection/collection/collection_manager.h"

#include "collection/collection/collection_states.h"
#include "collection/collection/rotate_gesture_tracker.h"
#include "collection/collection/swipe_gesture_tracker.h"
#include "collection/minifigures/minifigure_states.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/core/log.h"
#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(CollectionManager);

void CollectionManager::Describe(Fields& fields) {
  fields("_swipeGestureTracker", _swipeGestureTracker);
  fields("_rotateGestureTracker", _rotateGestureTracker);
  fields("_nextShelfButton", _nextShelfButton)("_previewShelfButton", _previewShelfButton);
  fields("_tapToSetAnimation", _tapToSetAnimation)("startState", startState);
}

void CollectionManager::OnCreate() {
  *Instance = this;
  nextShelfButtonAnimation = _nextShelfButton->object->Get<BaseAnimation>();
  previewShelfButtonAnimation = _previewShelfButton->object->Get<BaseAnimation>();
  stateMachine = std::make_unique<CollectionStateMachine>(*this);
  stateMachine->Init<DisabledCollectionState>();
}

void CollectionManager::OnUpdate() {
  if (stateMachine->CurrentState) stateMachine->CurrentState->Update();
}

void CollectionManager::OnDestroy() { tween::Kill(this); }

void CollectionManager::Enter() {
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) {
    if (const Ref<ZavuPushItem> item = ads->PushItem()) item->Close();
  }
  *IsActive = true;
  Store::SetInt(COLLECTION_OPENED_KEY, 1);
  *CurrentShelfIndex = 0;
  // The shelves of a visit that has just ended are about to go: they stay for this one.
  tween::Kill(&*destroyShelvesId);
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  shelves->DestroyPreviousShelves();
  shelves->CreatePreviousShelves(ProgressManager::LastCompletedLevel(), true);
  switch (startState) {
    case StartingState::ShelfState: stateMachine->ChangeState<ShelfCollectionState>(); break;
    case StartingState::MinifigureState:
      stateMachine->ChangeState<MinifigureCollectionState>();
      break;
    case StartingState::None: break;
  }
}

void CollectionManager::OnBackButtonClicked() {
  LogError("StateMachine.CurrentState == {}", stateMachine->CurrentStateName());
  if (stateMachine->CurrentState) stateMachine->CurrentState->BackButtonClicked();
}

void CollectionManager::DestroyPreviousShelvesLater() {
  tween::After(kDestroyShelvesDelay,
               {&*destroyShelvesId,
                [] {
                  if (const Ref<ShelfManager> shelves = ShelfManager::Instance()) {
                    shelves->DestroyPreviousShelves();
                  }
                }})
      .SetId(&*destroyShelvesId);
}

int CollectionManager::GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) const {
  return ShelfManager::Instance()->GetBoxPlacementIndex(placement);
}

int CollectionManager::GetSelectedBoxPlacementIndex() const {
  return GetBoxPlacementIndex(*SelectedBoxPlacement);
}

int CollectionManager::GetSelectedLevelNumber() const {
  return ShelfManager::Instance()->GetShelf(*CurrentShelfIndex)->StartIndex() +
         GetSelectedBoxPlacementIndex() + 1;
}

Vec3 CollectionManager::GetSelectedShelfLocation() const {
  const Ref<Shelf> shelf = ShelfManager::Instance()->GetShelf(*CurrentShelfIndex);
  return shelf->CameraOffsetLocation().localPosition + shelf->object->Position();
}

}  // namespace toyshelf
