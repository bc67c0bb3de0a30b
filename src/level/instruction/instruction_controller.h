#pragma once

#include <vector>

#include "engine/scene/layer_mask.h"
#include "level/instruction/hologram_look.h"
#include "level/mechanics/base_controller.h"
#include "level/model/location.h"
#include "level/model/object_model.h"

namespace toyshelf {

class Detail;
class ObjectPart;

/// The mechanic of instruction chunks. The packet's pieces pour out and fly to a grid on the
/// table, one spot for each group of interchangeable pieces; a picture of the needed piece stands
/// in a corner of the screen, its hologram at its slot, and the model turns that slot's side to
/// the player. A tap on a right piece flies it in; a wrong one shakes. Made from a template by
/// its owner, which destroys it as soon as `OnChunkCollected` is raised: the last piece's landing,
/// the hologram's end and the sound are not the mechanic's to finish. Times are seconds, lengths
/// world units, angles degrees.
class InstructionController final : public BaseController {
 public:
  void Describe(Fields& fields) override;

  void Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) override;
  /// Lays the key, when this part offers it, among the pieces as a group of its own: it is poured
  /// with them and flies to a spot of the table.
  void SetKey(Template<Key> newKeyPrefab) override;
  /// Places the needed pieces by themselves, one every `durationBetweenParts`, under the input
  /// lock; nothing once the model is built.
  void StartAutoCollect(float durationBetweenParts);
  /// Authoring: every piece of every group goes under the camera.
  void SetAllInCamera();

  /// The piece to be placed next; absent once every piece is placed.
  Ref<ObjectPart> NeededPart() const;
  const std::vector<ObjectPartByCounts>& ObjectPartsByCounts() const { return groups; }
  Ref<ObjectPart> Hologram() const { return hologram; }
  Ref<ObjectPart> PatternPart() const { return patternPart; }
  bool IsPartsCreatedOnTable() const { return isPartsCreatedOnTable; }
  bool IsChunkCollected() const { return isChunkCollected; }
  bool IsAutoCollect() const { return isAutoCollect; }

  /// A press whose cast hit something.
  static inline Event<> OnTap;
  /// Every piece lies on its spot; the groups in table order.
  static inline Event<const std::vector<ObjectPartByCounts>&> OnPartsCreated;
  /// Group index, pieces left in it.
  static inline Event<int, int> OnPartsCountChanged;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void DebugWindow_OnAutoCollect(float duration) { StartAutoCollect(duration); }

  void Packet_OnPacketOpened();
  void AfterPacketRotated();
  void PartStartFallen(Ref<ObjectPart> part);
  void CalculateCorrectPartsPosition();
  void CreateHologram();
  void CreatePattern(Ref<ObjectPart> part, Vec3 scale);
  void RotateMainObjectToObjectPart();
  void Tap();
  void TryChangeNextPart(Ref<ObjectPart> part);
  void PlayWrongObjectAnimation(ObjectPartByCounts* group);
  /// The group that holds `part`, or null.
  ObjectPartByCounts* GroupOf(const Ref<ObjectPart>& part);
  Vec3 ScaleOfGroupOf(const Ref<ObjectPart>& part);

  AnimationInfo moveFallenObjectPartToNormalPositionAnimationInfo;
  float delayForStartMoveRandomPart = 0;
  Location packetLocation;
  Location openedPacketLocation;
  float shakeTime = 0;
  float shakeSpeed = 0;  ///< Radians a second.
  float shakeAmount = 0;
  float instructionObjectScaleCoefficient = 1;
  AnimationInfo showHologramAnimationInfo;
  Vec2 tableDistance;
  Vec2 relativeCenterPosition{0.5f};
  float yOffsetForTable = 0;
  AnimationInfo moveChunkForObjectPartAnimationInfo;
  Vec3 defaultEulerAnglesInPatternPart;
  float durationBetweenAutoCollect = 0;
  HologramLook hologramLook;
  AnimationInfo setParentToNormalPositionAnimationInfo;
  AnimationInfo moveObjectPartAnimationInfo;
  AnimationInfo finalMoveObjectPartAnimationInfo;
  float partMoveOffset = 0;
  Ref<SceneObject> patternParentTransform;
  float errorObjectPartRadius = 0;
  LayerMask objectPartLayerMask;
  LayerMask mouseRaycastMask;

  Ref<Detail> detail;
  bool isPartsCreatedOnTable = false;
  Ref<PartsPack> currentPacket;
  Ref<ObjectPart> hologram;
  Ref<ObjectPart> patternPart;
  Ref<ObjectPart> currentDraggedPart;
  Vec3 currentChunkEndAngles;
  Vec3 currentChunkEndPosition;
  bool isChunkCollected = false;
  int currentNeededPartIndex = 0;
  size_t fallingPartsCount = 0;
  std::vector<Ref<ObjectPart>>* allObjectParts = nullptr;
  bool isAutoCollect = false;
  std::vector<ObjectPartByCounts> groups;
  /// The key's group, which no similarity pack of the model holds.
  std::vector<Ref<ObjectPart>> keyGroup;

  Token autoCollectId;
  Token fallenPartMoveObjectId;
};

}  // namespace toyshelf
