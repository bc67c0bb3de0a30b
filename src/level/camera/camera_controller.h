#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/event.h"
#include "level/level/level_state.h"
#include "level/level/packet_type.h"
#include "level/model/location.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

struct ChunkStickerInfo;

class Camera;

/// The viewpoint that a mechanic starts from, offset by the mechanic's place on the table.
struct LocationByMechanic {
  MechanicType mechanicType = MechanicType::None;
  Location location;

  void Describe(Fields& fields) { fields("mechanicType", mechanicType)("location", location); }
};

/// The game's one camera and the director of its moves. It holds the authored viewpoint of each
/// moment of the game, flies the camera there under the input lock, and tells the game when the
/// camera has arrived. A viewpoint's position and angles are world ones; its scale is not used.
/// Others move the camera only through these operations.
class CameraController : public Singleton<CameraController> {
 public:
  void Describe(Fields& fields) override;

  /// Flies to `location` (or jumps there at once). With `isNeedDisableTouch` it holds the input
  /// lock until it arrives. A move replaces any move or sequence in flight.
  void SetNewCameraLocation(const Location& location, const AnimationInfo& animationInfo,
                            bool isImmediate, bool isNeedDisableTouch);
  /// The same to `location` with `addedPosition` added to its position.
  void SetNewCameraLocation(const Location& location, const AnimationInfo& animationInfo,
                            Vec3 addedPosition, bool isImmediate, bool isNeedDisableTouch);
  /// The plain moves of the one director.
  static void SetNewCameraLocationStatic(const Location& location,
                                         const AnimationInfo& animationInfo, bool isImmediate,
                                         bool isNeedDisableTouch);
  /// Always takes the input lock.
  static void SetNewCameraLocationStatic(const Location& location,
                                         const AnimationInfo& animationInfo, Vec3 addedPosition,
                                         bool isImmediate);
  /// Flies to `location` while tilting down to `LookingDownAngle` halfway and back up to the
  /// viewpoint's angles.
  void SetNewCameraLocationLookingDown(const Location& location,
                                       const AnimationInfo& moveAnimationInfo,
                                       const AnimationInfo& rotateAnimationInfo,
                                       bool isNeedDisableTouch);
  void SetNewCameraLocationLookingDown(const Location& location,
                                       const AnimationInfo& moveAnimationInfo,
                                       const AnimationInfo& rotateAnimationInfo, Vec3 addedPosition,
                                       bool isNeedDisableTouch);
  /// Flies through `locations` one after another, each with the timing of the same index, under
  /// the input lock; `callback` runs after the arrival is told. The lists have the same length.
  void SetCameraSequence(const std::vector<Location>& locations,
                         const std::vector<AnimationInfo>& animationInfos, Action callback = {});

  // What the collection asks of the camera as the player browses it.
  /// The collection viewpoint of shelf `index` (0 the current one).
  void CollectionManager_ToCollectionShelf(int index);
  /// Close to the selected place.
  void CollectionManager_OnSwiped();
  /// Closer still, for turning and zooming.
  void CollectionManager_OnZoomed(bool isMinifigures);
  void CollectionManager_OnUnZoomed();
  /// Back from the collection: to the shelf for a level whose box waits there, else to the
  /// location.
  void OnCloseCollection(bool isFromShelf);
  void CollectionManager_OnExited();

  /// Runs `callback` once, in the order added, when the next animated plain or looking-down move
  /// arrives; jumps and sequences leave it waiting.
  static void AddCameraPlacedCallback(Action callback);

  /// False from the start of a plain or looking-down move until it arrives.
  static bool IsCameraPlaced() { return *isCameraPlaced; }
  /// The main camera, from which the game casts its rays.
  static Ref<toyshelf::Camera> Camera() { return *camera; }
  /// Raised when a move or a sequence has arrived, after the queued callbacks.
  static inline Event<> OnCameraPlaced;

  float LookingDownAngle() const { return lookingDownAngle; }
  bool IsCameraFromLevelInializeDisabled() const { return isCameraFromLevelInializeDisabled; }
  void SetIsCameraFromLevelInializeDisabled(bool value) {
    isCameraFromLevelInializeDisabled = value;
  }

  /// The figure, or packet, on the collection's selected place of a series shelf.
  void CollectionManager_OnMinifigureSwiped();

  /// The viewpoint of the location on the table, and the one chosen when a mechanic last started.
  const Location& CameraLocationForLocationChunk() const { return cameraLocationForLocationChunk; }
  const Location& CurrentNormalLocation() const { return currentNormalLocation; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Moves to the start viewpoint of the mechanic that has just been set up at `position`.
  virtual void BaseLevelController_OnControllerInitialized(Vec3 position,
                                                           MechanicType mechanicType);
  /// The first viewpoint listed for `mechanicType`, or a zero one.
  Location StartLocationFor(MechanicType mechanicType) const;

  /// Makes the first move of the game a jump. True until the first level, box cut or mechanic.
  bool isFirstTime = true;
  Location currentNormalLocation;
  AnimationInfo moveCameraToNormalLocationAnimationInfo;

 private:
  // What the game's moments make the camera do.
  void Level_OnInitialized();
  void Level_OnLevelStateChanged(LevelState state);
  void Level_OnLocationTransformToShelf(bool isTransform);
  void Level_OnLevelCompleted();
  void Level_OnNeedChangeCameraPlace();
  void StickerMechanicController_OnStartShow(const ChunkStickerInfo& info);
  void BoxOpenModule_OnOpenStarted();
  void BoxOpenModule_OnBoxOpened();
  void RandomPartsBox_OnHide();
  void SortController_OnAllSorted(AnimationInfo info, float deltaX);
  void BaseVarnockLevelMechanics_OnModelCollectedDefaultLocation(Vec3 position);
  void BaseVarnockLevelMechanics_OnModelCollectedOverridingLocation(Location location,
                                                                    Vec3 position);
  void BaseVarnockLevelMechanics_OnChunkConnected();
  void ChestController_OnGoToChest();
  void ChestWindow_OnClosed(bool isNeedBuild, PacketType packetType);
  void BigLevelPiarWindow_OnNeedGoToBigLevel(int bigLevelIndex);
  void BigLevelController_OnDrag(Vec3 cameraPosition);
  void BigLevelController_OnBigLevelsClosed(bool isFromShelf);
  void MinifigureController_OnEnter(bool isLookingDown, Vec3 shelfPosition, int seriesNumber);
  void MinifigureController_OnExit(bool isToShelf);
  void MinifigureCollectionState_OnEnter(Vec3 shelfPosition);
  void MinifigureController_OnStartCollectPacket(Vec3 packetPosition, bool isPacketDropping);
  /// The location on the desk, under the lock.
  void ToLocation(const AnimationInfo& animationInfo, bool isImmediate);

  void Lock();
  void Unlock();
  /// What an animated arrival does: the flag, the lock, the queue, then the event.
  void Arrive();
  static void RunPlacedCallbacks();

  Ref<toyshelf::Camera> mainCamera;
  /// Of the camera's pitch, in degrees, at the middle of a looking-down move.
  float lookingDownAngle = 0;
  /// Tags every camera tween, so that a new move stops the one in flight.
  Token moveCameraObjectId;
  bool isCameraFromLevelInializeDisabled = false;

  // The viewpoints of the game's moments and the timings of the moves to them.
  std::vector<LocationByMechanic> cameraStartLocationByMechanics;
  Location cameraLocationForLocationChunk;
  AnimationInfo locationChunkAnimationInfo;
  AnimationInfo transformFromBigLevelToLevelAnimationInfo;
  Location modelOnShelfOffsetLocation;
  Location randomBoxOnShelfOffsetLocation;
  AnimationInfo transformToModelOnShelfAnimationInfo;
  AnimationInfo transformToShelfAnimationInfo;
  AnimationInfo transformFromShelfToModelOnShelfAnimationInfo;
  AnimationInfo transformCameraWithCurrentShelfToRoomAnimationInfo;
  AnimationInfo transformFromRoomToCurrentShelfAnimationInfo;
  Location winCameraLocation;
  AnimationInfo transformToWinCameraLocationAnimationInfo;
  Location cameraLocationForCutBox;
  AnimationInfo moveCameraToCutLocationInfo;
  AnimationInfo cutBoxToLocationAnimationInfo;
  Location cameraLocationForSorting;
  Location cameraLocationForSortingOnNarrowScreen;
  AnimationInfo moveCameraAfterBoxOpenedAnimationInfo;
  AnimationInfo moveAfterSortingAnimationInfo;
  Location cameraOffsetLocationForConnectChunk;
  AnimationInfo transformToConnectedChunkAnimationInfo;
  AnimationInfo transformFromMinifigureCollectToShelfAnimationInfo;
  Location stickerCameraLocation;
  AnimationInfo moveToStickerAnimationInfo;
  Location cameraLocationForChests;
  AnimationInfo moveCameraToChestLocationAnimationInfo;
  AnimationInfo changeSelectedShelfAnimationInfo;
  Location _modelOnShelfZoomedOffsetLocation;
  Location minifigureOnShelfZoomedOffsetLocation;
  AnimationInfo transformCameraMinifigureZoomAnimationInfo;
  AnimationInfo transformCameraInCollectionZoomAnimationInfo;
  AnimationInfo fromCollectionToShelfAnimationInfo;
  Location minifigureOnShelfOffsetLocation;
  AnimationInfo transformFromShelfToMinifigureOnShelfAnimationInfo;
  Location cameraMinifigureShelfOffsetLocation;
  AnimationInfo transformCameraMinifigureLocationAnimationInfo;
  AnimationInfo rotateCameraMinifigureLocationAnimationInfo;
  AnimationInfo transformCameraFromCollectionToMinifiguresShelfAnimationInfo;
  AnimationInfo transformFromMinifiuguresToMenuAnimationInfo;
  AnimationInfo rotateFromMinifiguresToMenuAnimationInfo;
  Location cameraMinifigureCollectionOffsetLocation;
  AnimationInfo transformCameraMinifigureCollectionLocationAnimationInfo;
  Location minifigurePacketDropLocation;
  Location minifigureCollectLocation;
  AnimationInfo transformToMinifigurePacketDropLocation;
  AnimationInfo rotateToMinifigurePacketDropLocation;

  static inline AppLocal<bool> isCameraPlaced{true};
  static inline AppLocal<Ref<toyshelf::Camera>> camera;
  static inline AppLocal<std::vector<Action>> cameraPlacedCallbacks;
};

}  // namespace toyshelf
