// The big-level mode's camera: standing at a place, following a sideways drag to the next, and
// lifting the shown location into the inspect mode.

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "level/model/object_part.h"
// After the part, which the location's model needs whole.
#include "level/camera/camera_controller.h"
#include "level/camera/rotate_controller.h"
#include "level/location/location_chunk.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_window.h"
#include "meta/biglevels/place_for_big_level.h"
#include "services/zavu_push_item.h"

namespace toyshelf {

// The index is not checked here; it must lie inside placesForBigLevels.
Vec3 BigLevelController::PlacePosition(int index) const {
  return placesForBigLevels[static_cast<size_t>(index)]->object->Position();
}

// A place may bring its own camera location; the others, and any index outside the row, get the
// shared one.
Location BigLevelController::GetCameraOffsetLocationForBigLevel(int index) const {
  if (index >= 0 && index < PlacesCount()) {
    const Ref<PlaceForBigLevel>& place = placesForBigLevels[static_cast<size_t>(index)];
    if (place->IsNeedOverrideCameraLocation()) return place->CameraLocation();
  }
  return cameraOffsetLocationForLevel;
}

// An index outside the row leaves the camera where it is.
void BigLevelController::SetCameraToCurrentBigLevel(int index, const AnimationInfo& info) {
  if (index < 0 || index >= PlacesCount()) return;
  CameraController::SetNewCameraLocationStatic(GetCameraOffsetLocationForBigLevel(index), info,
                                               PlacePosition(index), false);
}

void BigLevelController::EnableScroll() {
  // Twice subscribed, a drag would scroll twice as far.
  DisableScroll();
  BigLevelWindow::OnProcessDrag.Subscribe(this, &BigLevelController::BigLevelWindow_OnProcessDrag);
  BigLevelWindow::OnDragEnded.Subscribe(this, &BigLevelController::BigLevelWindow_OnDragEnded);
}

void BigLevelController::DisableScroll() {
  BigLevelWindow::OnProcessDrag.Unsubscribe(this);
  BigLevelWindow::OnDragEnded.Unsubscribe(this);
}

// Moves the camera by a signed share of the way between the current place and a neighbour, kept in
// currentScrollFactor across drag events. The place and its camera offset are blended with the
// same share, so neighbours with different offsets pass smoothly into each other.
void BigLevelController::BigLevelWindow_OnProcessDrag(float addedFactor) {
  if (PlacesCount() == 0) return;
  const float step = scrollSensor * addedFactor;
  const int direction = step < 0 ? -1 : 1;
  currentScrollFactor += step;
  Vec3 place = PlacePosition(currentBigLevelIndex);
  Vec3 offset = GetCameraOffsetLocationForBigLevel(currentBigLevelIndex).localPosition;
  const int towards = currentBigLevelIndex + direction;
  // Both the step and the accumulated factor must point outwards. On the last place with a factor
  // of -0.3, a step of 0.1 gives -0.2, which is only the way back to that place and is handled
  // below as usual.
  if ((towards < 0 && currentScrollFactor < 0) ||
      (towards >= PlacesCount() && currentScrollFactor > 0)) {
    // Past either end of the row the camera stays where it is.
    OnDrag(place + offset);
    // Cleared so that no overshoot builds up; a drag in the other direction then moves the camera
    // at once.
    currentScrollFactor = 0;
    OnScrollValueChanged(currentScrollFactor);
    return;
  }
  currentScrollFactor = std::min(currentScrollFactor, 1.0f);
  int side = currentScrollFactor < 0 ? -1 : 1;
  if (std::abs(currentScrollFactor) >= valueForAutoScrollLevel) {
    // The shown level changes halfway; the camera goes on from the new place back towards the old
    // one with what is left of the factor, so it does not jump.
    SetNewBigLevel(currentBigLevelIndex + side);
    // With a threshold of 0.5, for example, a factor of 0.55 towards the next place becomes -0.45
    // seen from that place. Going 0.45 of the way back from the new place is the same point as
    // 0.55 of the way from the old one.
    currentScrollFactor -= static_cast<float>(side);
    // Both values were read for the old level and have to be read again after the switch.
    place = PlacePosition(currentBigLevelIndex);
    offset = GetCameraOffsetLocationForBigLevel(currentBigLevelIndex).localPosition;
    side = -side;
  } else if (std::abs(currentScrollFactor) >= SCROLL_VALUE_FOR_CREATE_BIG_LEVEL) {
    // Prepares the neighbour before the drag reaches the switch. The call is repeated for every
    // drag event in this range, so it has to cope with an index it has already been given.
    CreateAndAddBigLevelInfo(currentBigLevelIndex + side);
  }
  const int neighbour = currentBigLevelIndex + side;
  if (neighbour >= 0 && neighbour < PlacesCount()) {
    const Vec3 next = PlacePosition(neighbour);
    const Vec3 nextOffset = GetCameraOffsetLocationForBigLevel(neighbour).localPosition;
    const float t = std::clamp(std::abs(currentScrollFactor), 0.0f, 1.0f);
    OnDrag(place + (next - place) * t + offset + (nextOffset - offset) * t);
  }
  OnScrollValueChanged(currentScrollFactor);
}

// No OnScrollValueChanged goes out for this reset. It would reach the progress bar's Drag and set
// its drag flag again, just after the window's OnEndDrag had cleared it.
void BigLevelController::BigLevelWindow_OnDragEnded() {
  currentScrollFactor = 0;
  SetCameraToCurrentBigLevel(currentBigLevelIndex, moveCameraBetweenLevelsAnimationInfo);
}

// The distance may exceed one place, since a pressed icon sends how far it is from the shown one.
// The level changes first because the camera call reads the new index.
void BigLevelController::BigLevelWindow_OnNavigationButtonClicked(int side) {
  if (side == 0) return;
  SetNewBigLevel(currentBigLevelIndex + side);
  SetCameraToCurrentBigLevel(currentBigLevelIndex, moveCameraBetweenLevelsAnimationInfo);
}

// Leaves without any effect if the level's location or the rotate controller is missing. Otherwise
// three things run side by side: the camera flies to the inspect pose, the field of view changes
// and the location is lifted step by step.
void BigLevelController::OpenInspectMode() {
  if (currentBigLevelIndex >= static_cast<int>(bigLevelInfos.size())) return;
  const Ref<LocationChunk> location =
      bigLevelInfos[static_cast<size_t>(currentBigLevelIndex)].locationChunk;
  if (!location || !rotateController) return;
  ZavuPushItem::HideCurrentZavuPushItem();
  OnInspectionModeStarting();
  const Ref<SceneObject> target = location->object;
  // Sideways drags must not change the level while a location is being inspected; CloseInspectMode
  // subscribes again once the camera is back.
  DisableScroll();
  const size_t index = static_cast<size_t>(currentBigLevelIndex);
  // A level without its own inspect pose uses its ordinary camera location.
  const Location pose = index < cameraOffsetLocationsForInspect.size()
                            ? cameraOffsetLocationsForInspect[index]
                            : GetCameraOffsetLocationForBigLevel(currentBigLevelIndex);
  CameraController::SetNewCameraLocationStatic(pose, moveCameraToInspectionMode,
                                               PlacePosition(currentBigLevelIndex), false);
  CameraController::AddCameraPlacedCallback({this, [this, location] {
                                               // The location can disappear while the camera is on
                                               // its way, so it is tested again on arrival.
                                               if (!location) return;
                                               rotateController->SelectObject(
                                                   location->object, location->OffsetForRotation());
                                               OnInspectionModeStarted();
                                             }});
  const Ref<Camera> camera = CameraController::Camera();
  if (camera) {
    // Kept so that CloseInspectMode can return to it.
    menuFieldOfView = camera->fieldOfView;
    tween::Value(camera, menuFieldOfView, inspectionModeFieldOfView, inspectModeEnterDuration,
                 [camera](float value) {
                   if (camera) camera->fieldOfView = value;
                 })
        .SetId(this);
  }
  if (inspectModeEnterSequenceOffsets.empty()) return;
  // The steps share the whole duration equally: three offsets in 0.9 seconds take 0.3 each. The
  // empty list has already returned, so the divisor is never zero.
  const float step =
      inspectModeEnterDuration / static_cast<float>(inspectModeEnterSequenceOffsets.size());
  Sequence lift(this);
  Vec3 position = target->Position();
  for (const Vec3& offset : inspectModeEnterSequenceOffsets) {
    // Each offset adds to the one before: (0, 1, 0) followed by (0, 0, 2) ends at the start
    // position plus (0, 1, 2).
    position += offset;
    lift.Append(tween::Move(target, position, step));
  }
}

void BigLevelController::CloseInspectMode() {
  if (!rotateController) return;
  ZavuPushItem::ShowCurrentZavuPushItem();
  // The object and its initial pose are read before DeselectObject, so the lowering does not
  // depend on what the controller keeps afterwards.
  const Ref<SceneObject> target = rotateController->GetSelectedObject();
  const Quat initialRotation = rotateController->InitialRotation();
  const Vec3 initialPosition = rotateController->InitialPosition();
  OnInspectionModeClosing();
  rotateController->DeselectObject();
  SetCameraToCurrentBigLevel(currentBigLevelIndex, moveCameraToInspectionMode);
  // Scrolling returns only when the camera has arrived; a drag during the flight would otherwise
  // compete for the camera.
  CameraController::AddCameraPlacedCallback({this, [this] {
                                               OnIspectionModeClosed();
                                               EnableScroll();
                                               SetNewBigLevel(currentBigLevelIndex);
                                             }});
  // The extra part is for turning the object back: three offsets in 1.2 seconds give four parts of
  // 0.3. It also keeps the divisor above zero when there are no offsets.
  const float step =
      inspectModeEnterDuration / static_cast<float>(inspectModeEnterSequenceOffsets.size() + 1);
  if (const Ref<Camera> camera = CameraController::Camera()) {
    tween::Value(camera, camera->fieldOfView, menuFieldOfView, step, [camera](float value) {
      if (camera) camera->fieldOfView = value;
    }).SetId(this);
  }
  if (!target) return;
  Sequence lower(this);
  if (isReturningToInitialRotation) {
    // This move runs alongside the rotation. Only the rotation is in the sequence, so the lowering
    // waits for that one step.
    tween::Move(target, initialPosition, step).SetId(this);
    lower.Append(tween::Rotate(target, ToEuler(initialRotation), step));
  }
  Vec3 position = target->Position();
  // The offsets are taken off in reverse order, which retraces the path of the lift.
  for (auto offset = inspectModeEnterSequenceOffsets.rbegin();
       offset != inspectModeEnterSequenceOffsets.rend(); ++offset) {
    position -= *offset;
    lower.Append(tween::Move(target, position, step));
  }
}

// Waits before each load to spread the work over time. The bound is read again on every pass, so
// infos added meanwhile are loaded too; the loop relies on LoadBigLevel to advance the count.
Routine BigLevelController::PreloadBigLevelsRecursive() {
  while (loadedBigLevelsCount < static_cast<int>(bigLevelInfos.size())) {
    co_await Seconds(TIME_FOR_LOAD_BIG_LEVEL);
    (void)LoadBigLevel(loadedBigLevelsCount);
  }
}

}  // namespace toyshelf
