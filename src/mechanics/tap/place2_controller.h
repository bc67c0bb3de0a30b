#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layer_mask.h"
#include "level/instruction/hologram_look.h"
#include "level/instruction/piece_carrier.h"
#include "level/mechanics/base_controller.h"
#include "level/model/location.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

class Detail;
class ObjectPart;

/// The mechanic of every chunk that is not an instruction chunk. The packet spills its pieces in
/// a walled pile in front of the model; a picture of the needed piece stands in a corner of the
/// screen and its hologram at its slot. A tap on a right piece flies it onto the model; a wrong
/// piece sounds wrong, is lifted, turned to the picture's pose and follows the finger; a finger
/// sliding over the pile pushes the pieces aside. Made from a template by its owner, which
/// destroys it as soon as `OnChunkCollected` is raised: the last piece lands after that. Times
/// are seconds, lengths world units, angles degrees.
class Place2Controller final : public BaseController {
 public:
  /// From the packet's opening to the check that the needed piece lies where it can be tapped.
  static constexpr float TIME_FOR_CHECK_PARTS_POSITION = 5.0f;
  /// Screen pixels that the finger must move in a frame for a push.
  static constexpr float MIN_DISTANCE_FOR_DRAG = 0.05f;

  void Describe(Fields& fields) override;

  void Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) override;
  /// Places `objectPart` as the needed piece if it may stand in for it; false when it may not or
  /// the mechanic is not running.
  bool TryChangeNextPart(Ref<ObjectPart> objectPart);
  /// Places the needed pieces by themselves, one every `durationBetweenParts`, under the input
  /// lock, which it gives back when the model is built or the mechanic goes; nothing once built.
  void StartAutoCollect(float durationBetweenParts);

  /// The piece to be placed next; absent once every piece is placed.
  Ref<ObjectPart> NeededPart() const;
  const std::vector<Ref<ObjectPart>>& RemainingParts() const { return remainingParts; }
  Ref<ObjectPart> Hologram() const { return hologram; }
  Ref<ObjectPart> PatternPart() const { return patternPart; }
  Ref<ObjectPart> CurrentDraggedPart() const { return currentDraggedPart; }
  bool IsChunkCollected() const { return isChunkCollected; }
  bool IsAutoCollect() const { return isAutoCollect; }
  /// The play area in world space.
  const MinMaxValue& XBorder() const { return minMaxXBorder; }
  const MinMaxValue& ZBorder() const { return minMaxZBorder; }

  /// A press that took a right piece or a key.
  static inline Event<> OnTap;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void DebugWindow_OnAutoCollect(float duration) { StartAutoCollect(duration); }
  void OnUpdate() override;

  void Packet_OnPacketOpened();
  void AfterPacketRotated();
  void CheckNeededPartPosition();
  void CreatePattern(Ref<ObjectPart> part);
  void CreateNewNeededPart();
  void CreateHologram();
  void BuildWalls();
  bool IsInArea(Vec3 position) const;
  Vec3 AreaCentre() const;
  void Press();
  void Push();
  void Drag();
  void Release();

  MinMaxValue minMaxZDragBorder;
  MinMaxValue minMaxXDragBorder;
  float maxYPositionForCheck = 0;
  float yPositionForTransformPart = 0;
  Location packetLocation;
  Location openedPacketLocation;
  float durationBetweenAutoCollect = 0;
  AnimationInfo rotateDraggedPartAnimationInfo;
  AnimationInfo draggedPartAnimationInfo;
  AnimationInfo moveChunkForObjectPartAnimationInfo;
  Vec3 defaultEulerAnglesInPatternPart;
  float addedForceMagnitude = 0;
  float addedYForce = 0;
  HologramLook hologramLook;
  AnimationInfo setParentToNormalPositionAnimationInfo;
  AnimationInfo moveObjectPartAnimationInfo;
  AnimationInfo finalMoveObjectPartAnimationInfo;
  float partMoveOffset = 0;
  Ref<SceneObject> patternParentTransform;
  float overlapObjectsRadius = 0;
  float errorObjectPartRadius = 0;
  LayerMask objectPartLayerMask;
  LayerMask mouseRaycastMask;
  LayerMask dragRaycastMask;
  /// The walls about the play area: how high they stand and how thick they are.
  float wallHeight = 1;
  float wallThickness = 0.2f;

  std::vector<Ref<Detail>> details;
  int currentNeededDetailIndex = 0;
  int currentNeededPartIndex = 0;
  std::vector<Ref<ObjectPart>> remainingParts;
  Ref<PartsPack> currentPacket;
  MinMaxValue minMaxXBorder;
  MinMaxValue minMaxZBorder;
  bool isMousePressed = false;
  Vec2 previousMousePosition;
  Ref<ObjectPart> currentDraggedPart;
  PieceCarrier carrier;
  Ref<ObjectPart> patternPart;
  Ref<ObjectPart> hologram;
  Ref<SceneObject> walls;
  bool isChunkCollected = false;
  bool isAutoCollect = false;

  Token partFollowObjectId;
  Token rotateDraggedPartObjectId;
};

}  // namespace toyshelf
