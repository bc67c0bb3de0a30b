/*
 * Owns the collection screen's state machine and wires the screen's buttons and animations for it.
 * OnCreate builds the machine in its disabled state; Enter then prepares the shelves and moves to
 * the start state, and from there OnUpdate and the back button are passed to whichever state is
 * current. The selection is class-wide: Select writes the place together with its level number,
 * and the static getters work from that number and the shown shelf's index.
 */
#include "collection/collection/collection_manager.h"

#include "collection/collection/animate_button.h"
#include "collection/collection/collection_states.h"
#include "collection/collection/direction_indication_button.h"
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
#include "engine/ui/ui_rect.h"
#include "level/camera/rotate_controller.h"
#include "services/ab_test_controller.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(CollectionManager);

namespace {

// Gives an empty reference for a button that is not set, so OnCreate can look up each animation
// without checking first.
Ref<BaseAnimation> AnimationOf(const Ref<Button>& button) {
  return button ? button->object->Get<BaseAnimation>() : Ref<BaseAnimation>();
}

}  // namespace

// AnimateButton is just declared in the header, so the records are made, and the destructor is
// defined, here where the type is complete. Describe dereferences all three, so they have to exist
// from construction on.
CollectionManager::CollectionManager()
    : paidButton(std::make_unique<AnimateButton>()),
      rewardedButton(std::make_unique<AnimateButton>()),
      defaultButton(std::make_unique<AnimateButton>()) {}

CollectionManager::~CollectionManager() = default;

void CollectionManager::Describe(Fields& fields) {
  fields("_swipeGestureTracker", _swipeGestureTracker);
  fields("_rotateGestureTracker", _rotateGestureTracker);
  fields("_degreesIconAnimation", _degreesIconAnimation);
  fields("_directionIndicationButtons", _directionIndicationButtons);
  fields("_zoomButton", _zoomButton)("_goldPackButton", _goldPackButton);
  fields("_replayButton", _replayButton);
  fields("adsReplayButtonGroup", adsReplayButtonGroup);
  fields("usualReplayButtonGroup", usualReplayButtonGroup);
  fields("_nextShelfButton", _nextShelfButton)("_previewShelfButton", _previewShelfButton);
  fields("_tapToSetAnimation", _tapToSetAnimation)("rotateController", rotateController);
  fields("paidButton", *paidButton)("rewardedButton", *rewardedButton);
  fields("defaultButton", *defaultButton);
  fields("exitRotatingStateAnimationDuration", exitRotatingStateAnimationDuration);
  fields("showHidePinchToZoomTextAnimation", showHidePinchToZoomTextAnimation);
  fields("startState", startState);
}

void CollectionManager::OnCreate() {
  *Instance = this;
  zoomButtonAnimation = AnimationOf(_zoomButton);
  goldPackButtonAnimation = AnimationOf(_goldPackButton);
  replayButtonAnimation = AnimationOf(_replayButton);
  nextShelfButtonAnimation = AnimationOf(_nextShelfButton);
  previewShelfButtonAnimation = AnimationOf(_previewShelfButton);
  const bool isViaAds = AbTestController::IsCollectionReplayViaAds;
  if (adsReplayButtonGroup) adsReplayButtonGroup->SetActive(isViaAds);
  if (usualReplayButtonGroup) usualReplayButtonGroup->SetActive(!isViaAds);
  // The states keep a reference to this manager. Init enters the disabled state at once, which
  // switches off the gesture trackers. OnUpdate uses the machine without a check, so it has to be
  // made here.
  stateMachine = std::make_unique<CollectionStateMachine>(*this);
  stateMachine->Init<DisabledCollectionState>();
}

void CollectionManager::OnStart() {
  if (_goldPackButton) {
    // Has to be read before a slide moves the button: both slides aim at this y, and the way back
    // needs this x.
    goldButtonAnchoredPosition = _goldPackButton->object->Get<UiRect>()->AnchoredPosition();
  }
}

void CollectionManager::SetGoldButtonOnCenterPosition() {
  // Stops a slide that is still under way, so that two do not pull the button to different places.
  // The new one starts from wherever the button stands.
  tween::Kill(this);
  if (!_goldPackButton) return;
  const Ref<UiRect> rect = _goldPackButton->object->Get<UiRect>();
  tween::Value(rect, Vec3(rect->AnchoredPosition(), 0), {0, goldButtonAnchoredPosition.y, 0},
               kGoldButtonMoveDuration,
               [rect](Vec3 at) {
                 rect->SetAnchoredPosition({at.x, at.y});
               })
      .SetId(this);
}

void CollectionManager::SetGoldButtonOnStartPosition() {
  tween::Kill(this);
  if (!_goldPackButton) return;
  const Ref<UiRect> rect = _goldPackButton->object->Get<UiRect>();
  const Vec2 start = goldButtonAnchoredPosition;
  tween::Value(rect, Vec3(rect->AnchoredPosition(), 0), {start.x, start.y, 0},
               kGoldButtonMoveDuration,
               [rect](Vec3 at) {
                 rect->SetAnchoredPosition({at.x, at.y});
               })
      .SetId(this);
}

void CollectionManager::OnUpdate() {
  if (stateMachine->CurrentState) stateMachine->CurrentState->Update();
}

// Ends the gold button's slide, which writes to this screen's button. The delayed destruction of
// the shelves runs under destroyShelvesId instead, so it goes on after the screen has gone.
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
  // The shelf state counts the earlier shelves and points the camera at the current index as it is
  // entered, so the shelves and the index have to be ready before the switch below.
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
  // The callback captures nothing and looks the shelf manager up when the delay ends, because the
  // manager may be gone by then.
  tween::After(kDestroyShelvesDelay,
               {&*destroyShelvesId,
                [] {
                  if (const Ref<ShelfManager> shelves = ShelfManager::Instance()) {
                    shelves->DestroyPreviousShelves();
                  }
                }})
      .SetId(&*destroyShelvesId);
}

int CollectionManager::GetBoxPlacementIndex(const Ref<BoxPlacement>& placement) {
  return ShelfManager::Instance()->GetBoxPlacementIndex(placement);
}

// Undoes the sum in Select: with a StartIndex of 9, the place at index 4 is level 9 + 4 + 1 = 14,
// and 14 - 1 - 9 gives 4 again. CurrentShelfIndex must still be the one the selection was made on.
int CollectionManager::GetSelectedBoxPlacementIndex() {
  // From the number kept at the selection: the place itself may have gone with its shelf.
  return *SelectedBoxLevelNumber - 1 -
         ShelfManager::Instance()->GetShelf(*CurrentShelfIndex)->StartIndex();
}

int CollectionManager::GetSelectedLevelNumber() { return *SelectedBoxLevelNumber; }

// The place must stand on the shown shelf, since the index that goes into the level number is
// looked up there.
void CollectionManager::Select(const Ref<BoxPlacement>& placement) {
  const Ref<Shelf> shelf = ShelfManager::Instance()->GetShelf(*CurrentShelfIndex);
  *SelectedBoxPlacement = placement;
  *SelectedBoxLevelNumber = shelf->StartIndex() + shelf->GetBoxPlacementIndex(placement) + 1;
}

Vec3 CollectionManager::GetSelectedShelfLocation() {
  const Ref<Shelf> shelf = ShelfManager::Instance()->GetShelf(*CurrentShelfIndex);
  // A plain sum of the offset's local position and the shelf's own position, with no rotation or
  // scale applied.
  return shelf->CameraOffsetLocation().localPosition + shelf->object->Position();
}

}  // namespace toyshelf
