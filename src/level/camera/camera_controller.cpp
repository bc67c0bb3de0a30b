/*
 * Flies the camera between places in answer to game events. The handlers pick a location and a
 * timing and pass them to a mover: a straight flight or jump, a flight that tilts down on the way,
 * or a chain of steps. The movers tag their tweens with one shared id, so a new move replaces the
 * running one, and input can stay locked until the camera is placed. One flag, isFirstTime, turns
 * an early placement into a jump; another, isCameraFromLevelInializeDisabled, keeps a newly built
 * level from moving the camera.
 */
#include "level/camera/camera_controller.h"

#include "collection/collection/collection_manager.h"
#include "collection/minifigures/minifigure_controller.h"
#include "collection/minifigures/minifigure_states.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/random_parts_box.h"
#include "mechanics/sorting/sort_controller.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_piar_window.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_window.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/components/screen_scalers.h"

namespace toyshelf {
namespace {

/// The scene's shelves once their current shelf stands; none in a scene without shelves.
Ref<ShelfManager> StandingShelves() {
  const Ref<ShelfManager> shelves = Scenes::Find<ShelfManager>();
  // The manager may exist before its shelves do, so a shelf is checked too; the handlers then need
  // only test the result.
  return shelves && shelves->GetShelf(0) ? shelves : Ref<ShelfManager>();
}

}  // namespace

REGISTER_COMPONENT(CameraController);

// The strings are the keys under which the values are stored, so a key keeps its spelling, odd or
// not, unless the data changes with it.
void CameraController::Describe(Fields& fields) {
  fields("mainCamera", mainCamera)("lookingDownAngle", lookingDownAngle);
  fields("cameraStartLocationByMechanics", cameraStartLocationByMechanics);
  fields("moveCameraToNormalLocationAnimationInfo", moveCameraToNormalLocationAnimationInfo);
  fields("cameraLocationForLocationChunk", cameraLocationForLocationChunk);
  fields("locationChunkAnimationInfo", locationChunkAnimationInfo);
  fields("transformFromBigLevelToLevelAnimationInfo", transformFromBigLevelToLevelAnimationInfo);
  fields("modelOnShelfOffsetLocation", modelOnShelfOffsetLocation);
  fields("randomBoxOnShelfOffsetLocation", randomBoxOnShelfOffsetLocation);
  fields("transformToModelOnShelfAnimationInfo", transformToModelOnShelfAnimationInfo);
  fields("transformToShelfAnimationInfo", transformToShelfAnimationInfo);
  fields("transformFromShelfToModelOnShelfAnimationInfo",
         transformFromShelfToModelOnShelfAnimationInfo);
  fields("transformCameraWithCurrentShelfToRoomAnimationInfo",
         transformCameraWithCurrentShelfToRoomAnimationInfo);
  fields("transformFromRoomToCurrentShelfAnimationInfo",
         transformFromRoomToCurrentShelfAnimationInfo);
  fields("winCameraLocation", winCameraLocation);
  fields("transformToWinCameraLocationAnimationInfo", transformToWinCameraLocationAnimationInfo);
  fields("cameraLocationForCutBox", cameraLocationForCutBox);
  fields("moveCameraToCutLocationInfo", moveCameraToCutLocationInfo);
  fields("cutBoxToLocationAnimationInfo", cutBoxToLocationAnimationInfo);
  fields("cameraLocationForSorting", cameraLocationForSorting);
  fields("cameraLocationForSortingOnNarrowScreen", cameraLocationForSortingOnNarrowScreen);
  fields("moveCameraAfterBoxOpenedAnimationInfo", moveCameraAfterBoxOpenedAnimationInfo);
  fields("moveAfterSortingAnimationInfo", moveAfterSortingAnimationInfo);
  fields("cameraOffsetLocationForConnectChunk", cameraOffsetLocationForConnectChunk);
  fields("transformToConnectedChunkAnimationInfo", transformToConnectedChunkAnimationInfo);
  fields("transformFromMinifigureCollectToShelfAnimationInfo",
         transformFromMinifigureCollectToShelfAnimationInfo);
  fields("stickerCameraLocation", stickerCameraLocation);
  fields("moveToStickerAnimationInfo", moveToStickerAnimationInfo);
  fields("cameraLocationForChests", cameraLocationForChests);
  fields("moveCameraToChestLocationAnimationInfo", moveCameraToChestLocationAnimationInfo);
  fields("changeSelectedShelfAnimationInfo", changeSelectedShelfAnimationInfo);
  fields("_modelOnShelfZoomedOffsetLocation", _modelOnShelfZoomedOffsetLocation);
  fields("minifigureOnShelfZoomedOffsetLocation", minifigureOnShelfZoomedOffsetLocation);
  fields("transformCameraMinifigureZoomAnimationInfo", transformCameraMinifigureZoomAnimationInfo);
  fields("transformCameraInCollectionZoomAnimationInfo",
         transformCameraInCollectionZoomAnimationInfo);
  fields("fromCollectionToShelfAnimationInfo", fromCollectionToShelfAnimationInfo);
  fields("minifigureOnShelfOffsetLocation", minifigureOnShelfOffsetLocation);
  fields("transformFromShelfToMinifigureOnShelfAnimationInfo",
         transformFromShelfToMinifigureOnShelfAnimationInfo);
  fields("cameraMinifigureShelfOffsetLocation", cameraMinifigureShelfOffsetLocation);
  fields("transformCameraMinifigureLocationAnimationInfo",
         transformCameraMinifigureLocationAnimationInfo);
  fields("rotateCameraMinifigureLocationAnimationInfo",
         rotateCameraMinifigureLocationAnimationInfo);
  fields("transformCameraFromCollectionToMinifiguresShelfAnimationInfo",
         transformCameraFromCollectionToMinifiguresShelfAnimationInfo);
  fields("transformFromMinifiuguresToMenuAnimationInfo",
         transformFromMinifiuguresToMenuAnimationInfo);
  fields("rotateFromMinifiguresToMenuAnimationInfo", rotateFromMinifiguresToMenuAnimationInfo);
  fields("cameraMinifigureCollectionOffsetLocation", cameraMinifigureCollectionOffsetLocation);
  fields("transformCameraMinifigureCollectionLocationAnimationInfo",
         transformCameraMinifigureCollectionLocationAnimationInfo);
  fields("minifigurePacketDropLocation", minifigurePacketDropLocation);
  fields("minifigureCollectLocation", minifigureCollectLocation);
  fields("transformToMinifigurePacketDropLocation", transformToMinifigurePacketDropLocation);
  fields("rotateToMinifigurePacketDropLocation", rotateToMinifigurePacketDropLocation);
}

void CameraController::OnCreate() {
  // Set before the subscriptions, since the handlers that may place the camera first read it to
  // jump instead of fly.
  isFirstTime = true;
  *camera = mainCamera;
  Level::OnInitialized.Subscribe(this, &CameraController::Level_OnInitialized);
  Level::OnLevelStateChanged.Subscribe(this, &CameraController::Level_OnLevelStateChanged);
  Level::OnLevelCompleted.Subscribe(this, &CameraController::Level_OnLevelCompleted);
  Level::OnNeedChangeCameraPlace.Subscribe(this, &CameraController::Level_OnNeedChangeCameraPlace);
  StickerMechanicController::OnStartShow.Subscribe(
      this, &CameraController::StickerMechanicController_OnStartShow);
  Level::OnLocationTransformToShelf.Subscribe(this,
                                              &CameraController::Level_OnLocationTransformToShelf);
  BoxOpenModule::OnOpenStarted.Subscribe(this, &CameraController::BoxOpenModule_OnOpenStarted);
  BoxOpenModule::OnBoxOpened.Subscribe(this, &CameraController::BoxOpenModule_OnBoxOpened);
  BaseController::OnControllerInitialized.Subscribe(
      this, &CameraController::BaseLevelController_OnControllerInitialized);
  RandomPartsBox::OnHide.Subscribe(this, &CameraController::RandomPartsBox_OnHide);
  SortController::OnAllSorted.Subscribe(this, &CameraController::SortController_OnAllSorted);
  BaseVarnockLevelMechanics::OnModelCollectedDefaultLocation.Subscribe(
      this, &CameraController::BaseVarnockLevelMechanics_OnModelCollectedDefaultLocation);
  BaseVarnockLevelMechanics::OnModelCollectedOverridingLocation.Subscribe(
      this, &CameraController::BaseVarnockLevelMechanics_OnModelCollectedOverridingLocation);
  BaseVarnockLevelMechanics::OnChunkConnected.Subscribe(
      this, &CameraController::BaseVarnockLevelMechanics_OnChunkConnected);
  ChestController::OnGoToChest.Subscribe(this, &CameraController::ChestController_OnGoToChest);
  ChestWindow::OnClosed.Subscribe(this, &CameraController::ChestWindow_OnClosed);
  // Made before the level, the director hears the promotion first.
  BigLevelPiarWindow::OnNeedGoToBigLevel.Subscribe(
      this, &CameraController::BigLevelPiarWindow_OnNeedGoToBigLevel);
  BigLevelController::OnDrag.Subscribe(this, &CameraController::BigLevelController_OnDrag);
  BigLevelController::OnBigLevelsClosed.Subscribe(
      this, &CameraController::BigLevelController_OnBigLevelsClosed);
  MinifigureController::OnEnter.Subscribe(this, &CameraController::MinifigureController_OnEnter);
  MinifigureController::OnExit.Subscribe(this, &CameraController::MinifigureController_OnExit);
  MinifigureCollectionState::OnEnter.Subscribe(
      this, &CameraController::MinifigureCollectionState_OnEnter);
  MinifigureController::OnStartCollectPacket.Subscribe(
      this, &CameraController::MinifigureController_OnStartCollectPacket);
}

void CameraController::OnDestroy() {
  // The camera moves carry their own id, not this object, so both need killing; otherwise a tween
  // could go on moving a destroyed object.
  tween::Kill(this);
  tween::Kill(moveCameraObjectId);
}

// Replaces the running move, whose arrival then does not come; a lock it took stays until a later
// move ends. Without isNeedDisableTouch this move takes no lock of its own, but it does not lift
// an earlier one at its start either.
void CameraController::SetNewCameraLocation(const Location& location,
                                            const AnimationInfo& animationInfo, bool isImmediate,
                                            bool isNeedDisableTouch) {
  if (isNeedDisableTouch) Lock();
  tween::Kill(moveCameraObjectId);
  *isCameraPlaced = false;
  if (isImmediate) {
    // The values are applied with SetPosition, not SetLocalPosition, despite their names.
    object->SetPosition(location.localPosition);
    object->SetEulerAngles(location.localEulerAngles);
    *isCameraPlaced = true;
    // A jump also ends a lock that a killed move left behind.
    Unlock();
    OnCameraPlaced();
    return;
  }
  // Only the move reports the arrival, so Arrive runs once per flight; the rotation runs beside it
  // under the same id.
  animationInfo
      .Setup(tween::Move(object, location.localPosition, animationInfo.duration),
             moveCameraObjectId)
      .OnComplete({this, &CameraController::Arrive});
  animationInfo.Setup(tween::Rotate(object, location.localEulerAngles, animationInfo.duration),
                      moveCameraObjectId);
}

// The location here is an offset from a target: (0, 1, -3) with a target at (5, 2, 0) gives (5, 3,
// -3), while the angles stay as stored. The sum is made on a copy, so a stored location does not
// drift from call to call.
void CameraController::SetNewCameraLocation(const Location& location,
                                            const AnimationInfo& animationInfo, Vec3 addedPosition,
                                            bool isImmediate, bool isNeedDisableTouch) {
  Location moved = location;
  moved.localPosition += addedPosition;
  SetNewCameraLocation(moved, animationInfo, isImmediate, isNeedDisableTouch);
}

// Lets code without a reference move the camera; a controller instance must already exist.
void CameraController::SetNewCameraLocationStatic(const Location& location,
                                                  const AnimationInfo& animationInfo,
                                                  bool isImmediate, bool isNeedDisableTouch) {
  Instance()->SetNewCameraLocation(location, animationInfo, isImmediate, isNeedDisableTouch);
}

void CameraController::SetNewCameraLocationStatic(const Location& location,
                                                  const AnimationInfo& animationInfo,
                                                  Vec3 addedPosition, bool isImmediate) {
  // This form locks input in every case, having no parameter for it.
  Instance()->SetNewCameraLocation(location, animationInfo, addedPosition, isImmediate, true);
}

// Moves straight to the place while the rotation passes through a downward tilt. Move and rotation
// have separate timings, and the arrival follows the move alone.
void CameraController::SetNewCameraLocationLookingDown(const Location& location,
                                                       const AnimationInfo& moveAnimationInfo,
                                                       const AnimationInfo& rotateAnimationInfo,
                                                       bool isNeedDisableTouch) {
  if (isNeedDisableTouch) Lock();
  tween::Kill(moveCameraObjectId);
  *isCameraPlaced = false;
  moveAnimationInfo
      .Setup(tween::Move(object, location.localPosition, moveAnimationInfo.duration),
             moveCameraObjectId)
      .OnComplete({this, &CameraController::Arrive});

  // Yaw is read as a turn either way from straight ahead, so that the halfway pose lies between.
  Vec3 current = object->EulerAngles();
  // A yaw of 350 becomes -10, so on the way to 20 the halfway yaw is 5 and not 185. The target is
  // used as stored, so keep it in the same range, -180 to 180.
  if (current.y >= 180) current.y -= 360;
  const Vec3 target = location.localEulerAngles;
  // Only yaw and roll are averaged; the pitch goes to lookingDownAngle whatever the two ends are.
  const Vec3 halfway(lookingDownAngle, current.y + 0.5f * (target.y - current.y),
                     current.z + 0.5f * (target.z - current.z));
  const float half = rotateAnimationInfo.duration / 2;
  const Sequence tilt(moveCameraObjectId);
  tilt.Append(tween::Rotate(object, halfway, half)).Append(tween::Rotate(object, target, half));
  // The timing is set up on the whole sequence, not on each half, so a delay comes once, before
  // the tilt.
  rotateAnimationInfo.Setup(tilt, moveCameraObjectId);
}

// Shifts the place as the offset form of SetNewCameraLocation does; the target angles and the tilt
// stay as they are.
void CameraController::SetNewCameraLocationLookingDown(const Location& location,
                                                       const AnimationInfo& moveAnimationInfo,
                                                       const AnimationInfo& rotateAnimationInfo,
                                                       Vec3 addedPosition,
                                                       bool isNeedDisableTouch) {
  Location moved = location;
  moved.localPosition += addedPosition;
  SetNewCameraLocationLookingDown(moved, moveAnimationInfo, rotateAnimationInfo,
                                  isNeedDisableTouch);
}

// Flies through the locations in turn with input locked. Locations and timings are paired by
// index, and whatever one list has beyond the other is dropped; with no pairs the callback is
// still scheduled, with no wait.
void CameraController::SetCameraSequence(const std::vector<Location>& locations,
                                         const std::vector<AnimationInfo>& animationInfos,
                                         Action callback) {
  Lock();
  tween::Kill(moveCameraObjectId);
  const size_t count = std::min(locations.size(), animationInfos.size());
  // With timings of delay 0.5, duration 1 and delay 0, duration 2, the first step starts at 0.5,
  // the second at 1.5, and the end is reported at 3.5.
  float start = 0;
  for (size_t index = 0; index < count; ++index) {
    const Location& location = locations[index];
    const AnimationInfo& info = animationInfos[index];
    // Each step waits for those before it; a random delay of its timing is not drawn.
    info.Setup(tween::Move(object, location.localPosition, info.duration), moveCameraObjectId)
        .SetDelay(start + info.delay);
    info.Setup(tween::Rotate(object, location.localEulerAngles, info.duration), moveCameraObjectId)
        .SetDelay(start + info.delay);
    start += info.delay + info.duration;
  }
  // The end is a timer of its own under the same id, so a move that replaces the sequence also
  // cancels its callback.
  tween::After(start, {this,
                       [this, callback] {
                         *isCameraPlaced = true;
                         // Unlocking comes before the listeners and the callback, so a move that
                         // either of them starts keeps its own lock.
                         Unlock();
                         OnCameraPlaced();
                         callback();
                       }})
      .SetId(moveCameraObjectId);
}

// The action runs once, at the next arrival that goes through Arrive, and is then dropped.
void CameraController::AddCameraPlacedCallback(Action callback) {
  cameraPlacedCallbacks->push_back(std::move(callback));
}

// Goes to one fixed place with input locked; several handlers end here and differ only in timing
// and in whether they may jump.
void CameraController::ToLocation(const AnimationInfo& animationInfo, bool isImmediate) {
  SetNewCameraLocation(cameraLocationForLocationChunk, animationInfo, isImmediate, true);
}

void CameraController::Level_OnInitialized() {
  // The flag is up while another flight owns the camera. The new level then leaves it alone, yet
  // isFirstTime below is still cleared.
  if (!isCameraFromLevelInializeDisabled) {
    if (Level::IsLevelActive()) {
      ToLocation(locationChunkAnimationInfo, isFirstTime);
    } else if (const Ref<ShelfManager> shelves = StandingShelves()) {
      Location shelf = shelves->CameraLocationForCurrentShelf();
      // A replayed collection box sends the camera to the shelf selected in the collection, so
      // both position and angles of the current shelf are replaced.
      if (*CollectionManager::IsPlayingCollectionBox) {
        shelf.localPosition = CollectionManager::GetSelectedShelfLocation();
        shelf.localEulerAngles = shelves->GetShelf(*CollectionManager::CurrentShelfIndex)
                                     ->CameraOffsetLocation()
                                     .localEulerAngles;
      }
      SetNewCameraLocation(shelf, transformFromBigLevelToLevelAnimationInfo, isFirstTime, true);
    }
  }
  isFirstTime = false;
}

void CameraController::Level_OnLocationTransformToShelf(bool isTransform) {
  (void)isTransform;
  const Ref<ShelfManager> shelves = StandingShelves();
  if (!shelves) return;
  // Copied, because the place of the model is added to the stored offset.
  Location onShelf = modelOnShelfOffsetLocation;
  // A replay aims at the box's own place in the collection and reads it before the flags are
  // cleared; a normal level aims at the place of the level last completed.
  if (*CollectionManager::IsPlayingCollectionBox) {
    onShelf.localPosition +=
        shelves->GetShelf(*CollectionManager::CurrentShelfIndex)
            ->GetLocationPosition(CollectionManager::GetSelectedBoxPlacementIndex());
    *CollectionManager::IsPlayingCollectionBox = false;
    // The normal level must not take the golden part of the replay for its own.
    *CollectionManager::IsPlayingGoldPacket = false;
    const Ref<LevelManager> levels = LevelManager::Instance();
    // The level built for the fly-back holds a copy of the replayed location, which would stay on
    // the table.
    if (const Ref<Level> between = levels->CurrentLevel().As<Level>()) {
      between->DestroyLocationChunk();
    }
    levels->DestroyAndCreateLevel(false, true);
  } else {
    onShelf.localPosition +=
        shelves->GetLocationOnShelfPosition(ProgressManager::LastCompletedLevel());
  }
  // Stays up until the sequence ends, so a level initialised meanwhile cannot pull the camera
  // away; a move already started by the rebuild above is killed by the sequence.
  isCameraFromLevelInializeDisabled = true;
  // Goes first to the model in its place, then to the view of the whole shelf; the collection
  // state is reset when the camera has come to rest.
  SetCameraSequence({onShelf, shelves->CameraLocationForCurrentShelf()},
                    {transformToModelOnShelfAnimationInfo, transformToShelfAnimationInfo},
                    {this, [this] {
                       *CollectionManager::IsPlayingGoldPacket = false;
                       *CollectionManager::IsActive = false;
                       *CollectionManager::IsPlayingCollectionBox = false;
                       *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket =
                           false;
                       isCameraFromLevelInializeDisabled = false;
                     }});
}

// Without standing shelves there is no place to go, so the camera stays where it is.
void CameraController::CollectionManager_ToCollectionShelf(int index) {
  const Ref<ShelfManager> shelves = StandingShelves();
  if (!shelves) return;
  SetNewCameraLocation(shelves->GetShelfInCollectionLocation(index),
                       changeSelectedShelfAnimationInfo, false, true);
}

void CameraController::CollectionManager_OnSwiped() {
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  // With no box selected there is nothing to aim at, and the camera stays; the handlers for
  // zooming and for swiping minifigures do the same.
  if (!placement) return;
  SetNewCameraLocation(modelOnShelfOffsetLocation, transformFromShelfToModelOnShelfAnimationInfo,
                       placement->object->Position(), false, true);
}

void CameraController::CollectionManager_OnZoomed(bool isMinifigures) {
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  if (!placement) return;
  // Minifigures get their own offset but share the timing with the boxes.
  SetNewCameraLocation(
      isMinifigures ? minifigureOnShelfZoomedOffsetLocation : _modelOnShelfZoomedOffsetLocation,
      transformCameraMinifigureZoomAnimationInfo, placement->object->Position(), false, true);
}

void CameraController::CollectionManager_OnUnZoomed() {
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  if (!placement) return;
  // Returns to the same offset that a swipe between boxes uses, with its own timing, so zooming in
  // and out ends where it began.
  SetNewCameraLocation(modelOnShelfOffsetLocation, transformCameraInCollectionZoomAnimationInfo,
                       placement->object->Position(), false, true);
}

void CameraController::OnCloseCollection(bool isFromShelf) {
  if (isFromShelf) {
    CollectionManager_OnExited();
    return;
  }
  // Queued before the move starts, so that its arrival finds the action and lets new levels place
  // the camera again.
  AddCameraPlacedCallback({this, [this] { isCameraFromLevelInializeDisabled = false; }});
  ToLocation(locationChunkAnimationInfo, isFirstTime);
  isCameraFromLevelInializeDisabled = true;
}

void CameraController::CollectionManager_OnExited() {
  const Ref<ShelfManager> shelves = StandingShelves();
  if (!shelves) return;
  SetNewCameraLocation(shelves->CameraLocationForCurrentShelf(), fromCollectionToShelfAnimationInfo,
                       false, true);
}

// The two shelf states do nothing without standing shelves; the table state needs none.
void CameraController::Level_OnLevelStateChanged(LevelState state) {
  const Ref<ShelfManager> shelves = StandingShelves();
  if (state == LevelState::FlyingFromShelfToShelfModel && shelves) {
    const bool isSorting = Level::CurrentMechanic() == MechanicType::Sorting;
    Location box = isSorting ? randomBoxOnShelfOffsetLocation : modelOnShelfOffsetLocation;
    // The level about to be played is one past the last completed: after level 4 the camera aims
    // at the place of level 5. Sorting aims at the random box instead.
    box.localPosition +=
        isSorting ? shelves->GetRandomBoxPositionOnShelf()
                  : shelves->GetLocationOnShelfPosition(ProgressManager::LastCompletedLevel() + 1);
    SetNewCameraLocation(box, transformFromShelfToModelOnShelfAnimationInfo, false, true);
  } else if (state == LevelState::BoxOnTable) {
    ToLocation(locationChunkAnimationInfo, false);
  } else if (state == LevelState::MoveShelfInRoom && shelves) {
    // Goes out to the view of the room and back to the shelf, with nothing to run at the end.
    SetCameraSequence(
        {shelves->CameraLocationForCurrentShelfInRoom(), shelves->CameraLocationForCurrentShelf()},
        {transformCameraWithCurrentShelfToRoomAnimationInfo,
         transformFromRoomToCurrentShelfAnimationInfo},
        {});
  }
}

void CameraController::Level_OnLevelCompleted() {
  SetNewCameraLocation(winCameraLocation, transformToWinCameraLocationAnimationInfo, false, true);
}

void CameraController::Level_OnNeedChangeCameraPlace() {
  if (const Ref<ShelfManager> shelves = StandingShelves()) {
    // Jumps, so the timing passed here has no effect.
    SetNewCameraLocation(shelves->CameraLocationForCurrentShelf(), transformToShelfAnimationInfo,
                         true, true);
  }
}

void CameraController::StickerMechanicController_OnStartShow(const ChunkStickerInfo& info) {
  Location location = stickerCameraLocation;
  // Only the height is overridden, on a copy, so the next sticker starts again from the stored
  // place.
  if (info.isNeedOverrideCameraHeight) location.localPosition.y = info.overridenCameraHeight;
  SetNewCameraLocation(location, moveToStickerAnimationInfo, false, true);
}

void CameraController::BoxOpenModule_OnOpenStarted() {
  // Takes no lock, so input stays available during the flight to the box unless an earlier move
  // still holds one.
  SetNewCameraLocation(cameraLocationForCutBox, moveCameraToCutLocationInfo, isFirstTime, false);
  isFirstTime = false;
}

void CameraController::BoxOpenModule_OnBoxOpened() {
  ToLocation(cutBoxToLocationAnimationInfo, false);
}

Location CameraController::StartLocationFor(MechanicType mechanicType) const {
  // The first entry for the mechanic wins; without one the result is a default Location.
  for (const LocationByMechanic& entry : cameraStartLocationByMechanics) {
    if (entry.mechanicType == mechanicType) return entry.location;
  }
  return {};
}

void CameraController::BaseLevelController_OnControllerInitialized(Vec3 position,
                                                                   MechanicType mechanicType) {
  // Kept without the position, which is added only for this flight.
  currentNormalLocation = StartLocationFor(mechanicType);
  SetNewCameraLocation(currentNormalLocation, moveCameraToNormalLocationAnimationInfo, position,
                       isFirstTime, true);
  isFirstTime = false;
}

void CameraController::RandomPartsBox_OnHide() {
  // Under any other mechanic the hidden box leaves the camera alone.
  if (Level::CurrentMechanic() != MechanicType::Sorting) return;
  SetNewCameraLocation(CameraScaler2::IsNarrowFieldOfView() ? cameraLocationForSortingOnNarrowScreen
                                                            : cameraLocationForSorting,
                       moveCameraAfterBoxOpenedAnimationInfo, false, true);
}

void CameraController::SortController_OnAllSorted(AnimationInfo, float) {
  const Ref<Level> level = Scenes::Find<Level>();
  const Ref<Chunk> chunk = level ? level->CurrentChunk() : Ref<Chunk>();
  // With no level, no chunk or no override the camera takes the start place of the Instruction
  // mechanic, without the position that is added when a controller is initialised.
  const bool isOverriden = chunk && chunk->isNeedOverrideCameraLocationAfterSorting;
  SetNewCameraLocation(isOverriden ? chunk->overridenCameraLocationAfterSorting
                                   : StartLocationFor(MechanicType::Instruction),
                       moveAfterSortingAnimationInfo, false, true);
}

void CameraController::BaseVarnockLevelMechanics_OnModelCollectedDefaultLocation(Vec3 position) {
  // The stored location is an offset from the position in the event, and no lock is taken.
  SetNewCameraLocation(cameraOffsetLocationForConnectChunk, transformToConnectedChunkAnimationInfo,
                       position, false, false);
}

void CameraController::BaseVarnockLevelMechanics_OnModelCollectedOverridingLocation(
    Location location, Vec3 position) {
  // Here the location comes with the event in place of a stored offset; the position is still
  // added to it.
  SetNewCameraLocation(location, transformFromMinifigureCollectToShelfAnimationInfo, position,
                       false, false);
}

void CameraController::BaseVarnockLevelMechanics_OnChunkConnected() {
  // The big levels bring the camera back to their own place.
  if (BigLevelController::IsBigLevelInitialized()) return;
  ToLocation(locationChunkAnimationInfo, false);
}

void CameraController::CollectionManager_OnMinifigureSwiped() {
  const Ref<BoxPlacement> placement = *CollectionManager::SelectedBoxPlacement;
  if (!placement) return;
  SetNewCameraLocation(minifigureOnShelfOffsetLocation,
                       transformFromShelfToMinifigureOnShelfAnimationInfo,
                       placement->object->Position(), false, true);
}

void CameraController::MinifigureController_OnEnter(bool isLookingDown, Vec3 shelfPosition,
                                                    int seriesNumber) {
  (void)seriesNumber;
  // The place beside the shelf is the same in both cases; only the path and the timing differ.
  if (isLookingDown) {
    SetNewCameraLocationLookingDown(
        cameraMinifigureShelfOffsetLocation, transformCameraMinifigureLocationAnimationInfo,
        rotateCameraMinifigureLocationAnimationInfo, shelfPosition, true);
  } else {
    SetNewCameraLocation(cameraMinifigureShelfOffsetLocation,
                         transformCameraFromCollectionToMinifiguresShelfAnimationInfo,
                         shelfPosition, false, true);
  }
}

void CameraController::MinifigureController_OnExit(bool isToShelf) {
  const Ref<ShelfManager> shelves = StandingShelves();
  // Falls back to the fixed place when no shelf stands, even if the shelf was asked for. The const
  // reference keeps a temporary alive should the choice yield one.
  const Location& to = isToShelf && shelves ? shelves->CameraLocationForCurrentShelf()
                                            : cameraLocationForLocationChunk;
  SetNewCameraLocationLookingDown(to, transformFromMinifiuguresToMenuAnimationInfo,
                                  rotateFromMinifiguresToMenuAnimationInfo, true);
}

void CameraController::MinifigureCollectionState_OnEnter(Vec3 shelfPosition) {
  SetNewCameraLocation(cameraMinifigureCollectionOffsetLocation,
                       transformCameraMinifigureCollectionLocationAnimationInfo, shelfPosition,
                       false, true);
}

void CameraController::MinifigureController_OnStartCollectPacket(Vec3 packetPosition,
                                                                 bool isPacketDropping) {
  // A dropping packet is followed from an offset to its position, while collecting uses a fixed
  // place and ignores the position; both share their timings.
  if (isPacketDropping) {
    SetNewCameraLocationLookingDown(minifigurePacketDropLocation,
                                    transformToMinifigurePacketDropLocation,
                                    rotateToMinifigurePacketDropLocation, packetPosition, true);
  } else {
    SetNewCameraLocationLookingDown(minifigureCollectLocation,
                                    transformToMinifigurePacketDropLocation,
                                    rotateToMinifigurePacketDropLocation, true);
  }
}

void CameraController::ChestController_OnGoToChest() {
  SetNewCameraLocation(cameraLocationForChests, moveCameraToChestLocationAnimationInfo, false,
                       true);
}

void CameraController::ChestWindow_OnClosed(bool isNeedBuild, PacketType packetType) {
  (void)packetType;
  // With a build to come the camera is not moved from here.
  if (!isNeedBuild) ToLocation(locationChunkAnimationInfo, false);
}

void CameraController::BigLevelPiarWindow_OnNeedGoToBigLevel(int bigLevelIndex) {
  (void)bigLevelIndex;
  ToLocation(locationChunkAnimationInfo, false);
}

void CameraController::BigLevelController_OnDrag(Vec3 cameraPosition) {
  // Set directly, with no tween, lock or arrival, and the rotation is left alone.
  object->SetPosition(cameraPosition);
}

void CameraController::BigLevelController_OnBigLevelsClosed(bool isFromShelf) {
  // Queued before either flight starts; the arrival lowers the flag that the end of this method
  // raises.
  AddCameraPlacedCallback({this, [this] { isCameraFromLevelInializeDisabled = false; }});
  const Ref<ShelfManager> shelves = StandingShelves();
  if (isFromShelf && shelves) {
    SetNewCameraLocation(shelves->CameraLocationForCurrentShelf(),
                         transformFromBigLevelToLevelAnimationInfo, false, true);
  } else {
    // Also the way back when the shelf was asked for but none stands.
    ToLocation(locationChunkAnimationInfo, isFirstTime);
  }
  // The rebuilt level must not send the camera elsewhere while it comes back.
  isCameraFromLevelInializeDisabled = true;
}

// Lock and Unlock name this controller as the holder, so a lock taken through one is lifted
// through the other.
void CameraController::Lock() { TouchManager::DisableInput(this); }

void CameraController::Unlock() { TouchManager::EnableInput(this); }

// Ends a flight. Unlocking comes before the callbacks, so a move that one of them starts keeps its
// lock, and the callbacks come before OnCameraPlaced, so its listeners already see the flags that
// the callbacks reset.
void CameraController::Arrive() {
  *isCameraPlaced = true;
  // Whichever move arrives ends the lock, also one taken by a move that this one replaced.
  Unlock();
  RunPlacedCallbacks();
  OnCameraPlaced();
}

// Runs for flights that end in Arrive; jumps and sequences leave the queue waiting.
void CameraController::RunPlacedCallbacks() {
  std::vector<Action>& queue = *cameraPlacedCallbacks;
  // An action may queue another, which runs in the same pass; so the list is walked by index.
  for (size_t index = 0; index < queue.size(); ++index) {
    // Copied, because an action that queues another may make the vector reallocate and leave a
    // reference dangling. When the only action queues a second, the size grows to 2, the second
    // runs at index 1 and both are then cleared.
    const Action action = queue[index];
    action();
  }
  queue.clear();
}

}  // namespace toyshelf
