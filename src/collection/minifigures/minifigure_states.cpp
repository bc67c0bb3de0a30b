/*
 * Runs the minifigure collection as three states: the shelf with its series buttons, browsing the
 * places of one series, and one figure or packet close up. A tap while browsing stores the
 * placement in CollectionManager::SelectedBoxPlacement and changes state; the close-up state reads
 * it from there on entry. Going back leads from the close-up to browsing and from browsing to the
 * shelf. The first two states announce their entry through static OnEnter events, by which the
 * window switches its buttons. Subscriptions hang on each state's listener token, which is
 * replaced on exit.
 */
#include "collection/minifigures/minifigure_states.h"

#include "collection/collection/collection_manager.h"
#include "collection/collection/rotate_gesture_tracker.h"
#include "collection/collection/swipe_gesture_tracker.h"
#include "collection/minifigures/minifigure_controller.h"
#include "collection/minifigures/minifigure_holder.h"
#include "collection/shelves/box_placement.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "services/exit_view.h"
#include "shell/input/tap_controller.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

namespace {

/// Of a ray from the camera through the finger, in world units.
constexpr float kRayLength = 100;

void Show(const Ref<BaseAnimation>& animation) {
  if (animation && !animation->IsShow()) animation->Show(nullptr);
}

void Hide(const Ref<BaseAnimation>& animation) {
  if (animation && animation->IsShow()) animation->Hide(false);
}

/// The place of the current series' shelf that `placement` is, or null.
MinifigurePlace* PlaceOf(const Ref<BoxPlacement>& placement) {
  // Matches by scene object among the current series' places, so a placement from another shelf
  // gives null. The result points into the holder's own vector and must not be kept across a
  // change to it.
  const Ref<MinifigureController> controller = MinifigureController::Instance();
  const Ref<MinifigureHolder> holder = controller->CurrentHolder();
  if (!holder || !placement) return nullptr;
  for (MinifigurePlace& place : holder->MinifigurePlaces()) {
    if (place.transform == placement->object) return &place;
  }
  return nullptr;
}

// One completed chunk is enough to count as built. A place with no figure on it counts as not
// built.
bool IsBuilt(const MinifigurePlace& place) {
  if (!place.minifigure) return false;
  const std::vector<bool>& built = place.minifigure->GetSavedLocationInfo().isCompletedChunks;
  return std::ranges::find(built, true) != built.end();
}

/// The packet lying on the place, if one does.
Ref<Packet> PacketOn(const MinifigurePlace& place) {
  // Nothing links a place to its packet, so nearness decides: a packet 0.6 units away belongs to
  // the place, one exactly 1 away does not. This searches the scene for packets on every call.
  for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
    if (glm::distance(packet->object->Position(), place.transform->Position()) < 1) return packet;
  }
  return {};
}

// Casts a ray from the camera through the pointer. The collider hit may sit on a child object, so
// the placement is looked for up through its parents; no camera, no hit or no such parent gives
// null.
Ref<BoxPlacement> PlacementUnderPointer() {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return {};
  const std::optional<Hit> hit =
      Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), kRayLength);
  return hit && hit->collider ? hit->collider->object->GetInParents<BoxPlacement>()
                              : Ref<BoxPlacement>();
}

/// A place worth looking at: a built figure stands on it, or its packet lies there.
bool IsWorthLooking(const MinifigurePlace& place) { return IsBuilt(place) || PacketOn(place); }

}  // namespace

// --- The series shelf ---

void MinifigureShelfCollectionState::OnEntered() {
  OnEnter();
  // Swiping and rotating belong to the close-up view, so both trackers are switched off here.
  if (manager.SwipeTracker()) manager.SwipeTracker()->Disable();
  if (manager.RotateTracker()) manager.RotateTracker()->Disable();
  Show(manager.NextShelfButtonAnimation());
  Show(manager.PreviewShelfButtonAnimation());
  manager.NextShelfButton()->OnClick.Subscribe(&listener, [this] { NextShelfButton_OnClick(); });
  manager.PreviewShelfButton()->OnClick.Subscribe(&listener,
                                                  [this] { PreviewShelfButton_OnClick(); });
}

void MinifigureShelfCollectionState::OnExited() {
  // Replacing the token ends the subscriptions made on entry; without this, a later entry would
  // add a second handler to each button.
  listener = Token();
  Hide(manager.NextShelfButtonAnimation());
  Hide(manager.PreviewShelfButtonAnimation());
}

void MinifigureShelfCollectionState::ChangeShelf(int shelfIndex) {
  // Turns the 1-based series number into a 0-based index before comparing. With series 2 current,
  // that is index 1, so index 2 goes on and index 0 goes back. The distance does not matter: one
  // call asks for one step.
  if (MinifigureController::Instance()->CurrentSeriesNumber() - 1 < shelfIndex) {
    NextShelfButton_OnClick();
  } else {
    PreviewShelfButton_OnClick();
  }
}

void MinifigureShelfCollectionState::NextShelfButton_OnClick() {
  // Filled in by the call below to tell whether a further series follows; if it stays false, the
  // next button is hidden.
  bool isNext = false;
  MinifigureController::Instance()->TryMoveToNextMinifigureSeries(isNext);
  if (!isNext) Hide(manager.NextShelfButtonAnimation());
  Show(manager.PreviewShelfButtonAnimation());
}

void MinifigureShelfCollectionState::PreviewShelfButton_OnClick() {
  const Ref<MinifigureController> controller = MinifigureController::Instance();
  const int series = controller->CurrentSeriesNumber();
  // On the first series there is nothing to step back to, so the window is shown without naming a
  // series number.
  if (series <= 1) {
    controller->ShowMinifigureWindow(false, -1);
    Hide(manager.PreviewShelfButtonAnimation());
  } else {
    controller->ShowMinifigureWindow(false, series - 1);
    // Stepping from 3 to 2 keeps the previous button, while stepping from 2 to 1 hides it, because
    // series 1 is the first.
    if (series - 1 == 1) Hide(manager.PreviewShelfButtonAnimation());
  }
  Show(manager.NextShelfButtonAnimation());
}

// --- Browsing a series ---

void MinifigureCollectionState::OnEntered() {
  OnEnter(MinifigureController::Instance()->CurrentShelfPosition());
  Show(manager.TapToSetAnimation());
  BoxPlacement::Click.Subscribe(&listener, [this](Ref<BoxPlacement> placement) {
    BoxPlacement_OnClick(std::move(placement));
  });
  // The game's tap catcher lies over the scene, so a tap on the shelf reaches it, not the place:
  // the place is the one under the finger.
  TapController::OnClick.Subscribe(&listener, [this] {
    if (const Ref<BoxPlacement> placement = PlacementUnderPointer())
      BoxPlacement_OnClick(placement);
  });
}

void MinifigureCollectionState::BoxPlacement_OnClick(Ref<BoxPlacement> placement) {
  // A tap must not reach the shelf while the exit view is showing.
  if (*ExitView::IsShowing) return;
  const MinifigurePlace* place = PlaceOf(placement);
  // Empty places and unbuilt figures without a packet are ignored, so the close-up state is not
  // entered with nothing to look at.
  if (!place || !IsWorthLooking(*place)) return;
  *CollectionManager::SelectedBoxPlacement = placement;
  // The selection has to be stored before this change, as the new state's OnEntered selects from
  // it.
  manager.StateMachine().ChangeState<SwipingMinifiguresCollectionState>();
}

void MinifigureCollectionState::OnBackButtonClicked() {
  manager.StateMachine().ChangeState<MinifigureShelfCollectionState>();
  MinifigureController::Instance()->ShowMinifigureWindow(false, -1);
  *CollectionManager::IsActive = false;
}

void MinifigureCollectionState::OnExited() {
  listener = Token();
  Hide(manager.PreviewShelfButtonAnimation());
  Hide(manager.TapToSetAnimation());
}

// --- One figure ---

void SwipingMinifiguresCollectionState::OnEntered() {
  // Selecting the stored placement again fills in the figure and the object to look at, which the
  // browsing state left unset.
  Select(*CollectionManager::SelectedBoxPlacement);
  if (const Ref<SwipeGestureTracker> tracker = manager.SwipeTracker()) {
    tracker->SwipeReceived.Subscribe(&listener, [this](SwipeDirection direction) {
      SwipeGestureTracker_SwipeReceived(direction);
    });
    // Swipes are enabled only in this state, and OnExited disables them again.
    tracker->Enable();
  }
}

void SwipingMinifiguresCollectionState::Select(Ref<BoxPlacement> placement) {
  const MinifigurePlace* place = PlaceOf(placement);
  // A placement outside the current series leaves the whole selection as it was.
  if (!place) return;
  *CollectionManager::SelectedBoxPlacement = placement;
  *CollectionManager::SelectedLevelChunk =
      IsBuilt(*place) ? place->minifigure : Ref<LocationChunk>();
  // A built figure takes precedence over a packet as the object looked at. With only a packet,
  // SelectedLevelChunk is null and the packet's object is selected; with neither, both are null.
  const Ref<Packet> packet = PacketOn(*place);
  *CollectionManager::SelectedObjectTransform = *CollectionManager::SelectedLevelChunk
                                                    ? place->minifigure->object
                                                : packet ? packet->object
                                                         : Ref<SceneObject>();
  if (const Ref<CameraController> camera = CameraController::Instance()) {
    // Told last, when the placement, figure and object selected already agree with one another.
    camera->CollectionManager_OnMinifigureSwiped();
  }
}

void SwipingMinifiguresCollectionState::SwipeGestureTracker_SwipeReceived(
    SwipeDirection direction) {
  Ref<BoxPlacement> from = *CollectionManager::SelectedBoxPlacement;
  if (!from) return;
  // Empty places and figures not yet built are passed over, on in the same direction.
  Ref<BoxPlacement> next;
  // Walks from neighbour to neighbour. If the next two places are empty and the third holds a
  // built figure, one swipe selects the third; if the neighbours run out first, the selection
  // stays where it was.
  while (from->HasNeighborInDirection(direction, next)) {
    if (const MinifigurePlace* place = PlaceOf(next); place && IsWorthLooking(*place)) {
      Select(next);
      return;
    }
    from = next;
  }
}

void SwipingMinifiguresCollectionState::OnBackButtonClicked() {
  manager.StateMachine().ChangeState<MinifigureCollectionState>();
}

void SwipingMinifiguresCollectionState::OnExited() {
  listener = Token();
  if (manager.SwipeTracker()) manager.SwipeTracker()->Disable();
  // Null when a packet was being looked at, in which case there is no figure animation to turn
  // off.
  if (const Ref<LocationChunk> figure = *CollectionManager::SelectedLevelChunk) {
    figure->ToggleAnimation(false);
  }
}

}  // namespace toyshelf
