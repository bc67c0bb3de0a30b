#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/layer_mask.h"
#include "level/instruction/hologram_look.h"
#include "level/instruction/piece_carrier.h"
#include "level/mechanics/base_controller.h"
#include "level/model/object_model.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

class BoxForParts;
class Chunk;
class Detail;
class Level;
class LocalCollider;
class ObjectPart;
class PartsPack;
struct Collision;

/// The mechanic of sorting locations. The part's pieces, mixed with pieces of other chunks, pour
/// out of a lidded parts box onto the table; sorting boxes, one for each group of interchangeable
/// pieces, slide in a row before the player, and the player drags each piece into its box. A
/// piece dropped over the wrong box bounces off a cap over the row while the box shakes. A full
/// box slides away and the next takes its slot. When every box is full the other pieces slide
/// off, the boxes come back in a grid, and a tap on the box that holds the needed piece flies it
/// onto the model. Only the chunk's first detail is sorted and built. Made from a template by its
/// owner, which destroys it once `OnChunkCollected` is raised; the boxes then leave by themselves.
/// Times are seconds, lengths world units, angles degrees.
class SortController final : public BaseController {
 public:
  /// From the box's opening to the check that the needed piece lies where it can be reached.
  static constexpr float TIME_FOR_CHECK_PARTS_POSITION = 5.0f;

  /// Every box is full: the other pieces slide `deltaYToMoveOutRandomParts` along world x over
  /// that animation, and building begins.
  static inline Event<AnimationInfo, float> OnAllSorted;

  void Describe(Fields& fields) override;

  void Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) override;
  void ChunkCollected() override;
  /// Takes the needed pieces by themselves, one every `duration`, while one remains.
  void StartAutoCollect(float duration);

  /// Rows and columns of the build grid for `count` boxes: the smallest near-square that holds
  /// them, columns first.
  static std::pair<int, int> GridSize(int count);

  /// The piece to be built next; absent once every piece is built.
  Ref<ObjectPart> NeededPart() const;
  const std::vector<Ref<BoxForParts>>& Boxes() const { return currentBoxesForParts; }
  const std::vector<Ref<ObjectPart>>& OtherObjectParts() const { return otherObjectParts; }
  const std::vector<Ref<ObjectPart>>& AllObjectParts() const { return allObjectParts; }
  Ref<ObjectPart> CurrentDraggedPart() const { return currentDraggedPart; }
  Ref<ObjectPart> Hologram() const { return hologram; }
  bool IsAllSorted() const { return isAllSorted; }
  bool IsAutoCollect() const { return isAutoCollect; }
  /// The box whose slot or cell is `index`, among those shown; absent when none is.
  Ref<BoxForParts> BoxAt(int index) const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void FormGroups();
  void CalculateCorrectPartsScale();
  void CreateBoxes();
  void RandomPartsBox_OnOpened();
  void CheckNeededPartPosition();
  void AfterPacketRotated();
  void CreateOtherParts();
  void ShowBoxForParts(int slot);
  void Release();
  void Press();
  void Drag();
  void CheckBoxForSorting(const Ref<ObjectPart>& part);
  void BoxesCapLocalCollider_OnEnterCollision(const Collision& collision);
  void BoxForParts_OnHide(int index);
  void CompleteSorting();
  void CreateBoxPattern();
  void TryChangeNextPart();
  void CreatePattern(const Ref<ObjectPart>& part);
  void CreateHologram();
  ObjectPartByCounts* GroupOf(const Ref<ObjectPart>& part);

  MinMaxValue minMaxZDragBorder;
  MinMaxValue minMaxXDragBorder;
  float maxYPositionForCheck = 0;
  float yPositionForTransformPart = 0;
  float sortObjectScaleCoefficient = 1;
  AnimationInfo showHologramAnimationInfo;
  AnimationInfo moveChunkForObjectPartAnimationInfo;
  Vec3 defaultEulerAnglesInPatternPart;
  HologramLook hologramLook;
  AnimationInfo setParentToNormalPositionAnimationInfo;
  AnimationInfo moveObjectPartAnimationInfo;
  AnimationInfo finalMoveObjectPartAnimationInfo;
  float partMoveOffset = 0;
  Ref<SceneObject> patternParentTransform;
  float errorObjectPartRadius = 0;
  LayerMask objectPartLayerMask;
  LayerMask dragRaycastMask;
  Vec3 centerInstructionPosition;
  std::vector<Template<Chunk>> otherChunksForPart;
  int otherObjectPartsCount = 0;
  AnimationInfo draggedPartAnimationInfo;
  PieceCarrier carrier;
  float yOffsetForFlyFromBox = 0;
  Template<BoxForParts> boxForPartsPrefab;
  float delayToShowFirstBoxes = 0;
  float delayBetweenShowBoxes = 0;
  Ref<SceneObject> boxesTransform;
  float distanceBetweenBoxes = 1;
  int boxCountInRow = 1;
  float checkBoxRadius = 0;
  float distanceFromUsualBoxPositionToCenter = 0;
  LayerMask boxLayer;
  Ref<LocalCollider> boxesCapLocalCollider;
  AnimationInfo objectPartRotationAnimationInfo;
  AnimationInfo moveUpAnimationInfo;
  AnimationInfo moveOutOtherPartsAnimationInfo;
  float deltaYToMoveOutRandomParts = 0;
  Vec3 addedForceToWrongPars;
  float timeToMoveToSortingBoxCenter = 0;

  Ref<Detail> detail;
  Ref<Level> level;
  std::vector<ObjectPartByCounts> groups;
  std::vector<Ref<ObjectPart>> allObjectParts;
  std::vector<Ref<ObjectPart>> otherObjectParts;
  Ref<PartsPack> randomPartsBox;
  std::vector<Ref<BoxForParts>> currentBoxesForParts;
  std::vector<Vec3> boxesForPartsPosition;
  int currentNeededPartIndex = 0;
  Ref<ObjectPart> currentDraggedPart;
  bool isMousePressed = false;
  bool isAllSorted = false;
  bool isAutoCollect = false;
  Ref<ObjectPart> hologram;
  Ref<ObjectPart> patternPart;
  Vec3 currentChunkEndAngles;
  Vec3 currentChunkEndPosition;
  int collisionBoxIndex = -1;
  Token rotateObjectId;
  Token draggedObjectId;
  Token moveUpObjectId;
  Token showBoxesObjectId;
  Token partFollowObjectId;
};

}  // namespace toyshelf
