#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "level/location/spline_info.h"
#include "level/model/base_chunk.h"
#include "level/model/location.h"
#include "level/model/object_model.h"
#include "level/model/side_type.h"
#include "level/model/sticker_info.h"

namespace toyshelf {

class Detail;
class ObjectPart;
struct AnimationInfo;

/// One entry of a chunk's build: a detail, and whether it waits outside the model, and where,
/// until the details it depends on are built.
struct DetailInfo {
  Ref<Detail> detail;
  bool isDependentPart = false;
  /// Shrinks as they are built.
  std::vector<Ref<Detail>> dependentsParts;
  /// Where it waits: local position and angles.
  Location detailDependentLocation;
  /// It spins about the vertical until its mechanic starts, at this many degrees a second.
  bool isNeedRotate = false;
  float rotateSpeed = 0;

  void Describe(Fields& fields);
};

/// A chunk's two stickers, and the settings of its sticker step that differ from the step's own.
struct ChunkStickerInfo {
  StickerInfo firstStickerInfo;
  /// Unlocked by a rewarded video.
  StickerInfo secondStickerInfo;
  bool isNeedOverrideChunkLocation = false;
  Location overridenChunkLocation;
  bool isNeedOverrideStickerPackHeight = false;
  float overridenStickerPackHeight = -4.26f;
  bool isNeedOverrideCameraHeight = false;
  float overridenCameraHeight = 4.92f;
  bool isNeedOverrideStickerPackScale = false;
  float overridenStickerPackScale = 1.25f;

  void Describe(Fields& fields);
};

/// One buildable model, delivered in one packet and built by one mechanic: its details in build
/// order, its object model, and the model root that it turns so that the side where the next
/// piece goes faces the camera. Also the per-chunk settings that the mechanics, the camera and
/// the sticker step read.
class Chunk final : public BaseChunk {
 public:
  void Describe(Fields& fields) override;

  /// Readies a fresh chunk for building: pieces loose and dynamic, dependent details aside.
  void Generate();
  bool IsSimilarObjects(Ref<ObjectPart> first, Ref<ObjectPart> second, bool& isNeedChange) const {
    return objectModel->IsSimilarObjects(first, second, isNeedChange);
  }
  std::vector<Ref<ObjectPart>>& GetSimilarObjects(Ref<ObjectPart> part) {
    return objectModel->GetSimilarObjects(part);
  }
  /// Swaps two pieces in the build order, and what they were to be placed with. The slots stay,
  /// so each takes the other's place.
  void ChangeParts(Ref<ObjectPart> first, Ref<ObjectPart> second);

  /// Puts the dependent details home at once, and stops every detail's spinning for good.
  void SetDetailsOnNeededLocation();
  /// Records a built detail and brings home those it frees. `callback` runs unless the detail
  /// waits for others and frees none.
  void DetailChanged(const AnimationInfo& moveDetailAnimationInfo,
                     const AnimationInfo& finalDetailMoveAnimationInfo, float offset,
                     Ref<Detail> newDetail, Action callback);

  /// Turns and moves the model root so that the piece's side faces the camera.
  void RotateMainObjectToObjectPart(Ref<ObjectPart> objectPart, Vec3& endAngles, Vec3& endPosition,
                                    const AnimationInfo& movePartAnimationInfo, Action callback);
  /// Back to the pose the model root started in.
  void SetOnPositionAndStartRotate(const AnimationInfo& animationInfo);
  void RotateMainObjectForSticker(const Location& location,
                                  const AnimationInfo& movePartAnimationInfo);
  /// Turns the model root to the fixed angle of a side; `angle` is -1 when nothing turns.
  void RotateChunk(SideType sideType, float& angle, const AnimationInfo& rotateAnimationInfo);
  void RemovePhysicsComponentInModel() { objectModel->RemoveAllPhysicsComponent(); }

  // Authoring: the model root's present place becomes the place for pieces of those sides.
  void SaveLeftRightDragPosition() { leftRightDragPosition = parentObject->Position(); }
  void SaveDragPosition() { otherDragPosition = parentObject->Position(); }
  void SaveForwardBackwardPosition() { forwardBackwardPosition = parentObject->Position(); }
  /// The preview pose of the chunk from where `transform` stands.
  void SavePreviewOverridePosition(const SceneObject& transform);
  /// The waiting place of a dependent detail from where it stands now.
  void SaveDetailDependentPosition(Ref<Detail> detail);
  /// Puts every dependent detail in its waiting place.
  void SetDetailsOnDependencePositions();

  std::optional<float> OverridenObjectPartScale() const;
  std::optional<Vec2> OverridenPartDistance() const;
  std::optional<Vec2> OverridenRelativePosition() const;
  const ObjectPreviewInfo* GetObjectPreviewInfo() const;

  const std::vector<DetailInfo>& Details() const { return details; }
  Ref<SceneObject> ParentObject() const { return parentObject; }
  Ref<ObjectModel> GetObjectModel() const { return objectModel; }
  const std::vector<Ref<Detail>>& CollectedDetails() const { return collectedDetails; }

  bool isInstruction = false;
  Vec3 placeOffset;
  Vec3 placeSize;
  Vec3 boardOffset;
  Vec3 boardSize;
  bool isNeedOverrideObjectPartScale = false;
  float overridenObjectPartScale = 1;
  bool isNeedOverridePartsDistance = false;
  Vec2 overridenPartDistance;
  bool isNeedOverrideCenterRelativePosition = false;
  Vec2 overridenRelativePosition;
  /// Where the model root goes, in this chunk's space, while a piece of those sides is placed.
  Vec3 leftRightDragPosition;
  Vec3 forwardBackwardPosition;
  Vec3 otherDragPosition;
  bool isNeedOverrideObjectPreview = false;
  ObjectPreviewInfo objectPreviewInfo;
  /// The finished model flies to its place in the location along a curve of its own.
  bool isOverridingTrajectoryInfo = false;
  SplineInfo trajectoryInfo;
  std::vector<DetailInfo> details;
  bool isNeedRotateMainPart = false;
  float rotateSpeed = 0;  ///< Authored, but the model root never spins by itself.
  Ref<ObjectModel> objectModel;
  Ref<SceneObject> parentObject;
  bool isNeedOverrideChunksForRandomDetails = false;
  std::vector<Template<Chunk>> overridenOtherChunksForPart;
  bool isNeedOverrideCameraLocationAfterSorting = false;
  Location overridenCameraLocationAfterSorting;
  bool isNeedBlueInfoBubble = false;
  bool isStickerAvailable = false;
  ChunkStickerInfo chunkStickerInfo;
  bool isOverridingConnectMechanicCameraLocation = false;
  Location connectMechanicCameraOffsetLocation;
  /// The model root moves to face a piece, but does not turn.
  bool doNotRotate = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  std::vector<Ref<Detail>> collectedDetails;
  std::vector<Ref<Detail>> detailsInObject;
  Vec3 startPosition;
  std::optional<Vec3> startEulerAngles;
  Vec3 currentParentAngles;
  /// The home pose of each dependent detail, taken at `Generate`.
  std::vector<std::pair<Ref<Detail>, Location>> normalDetailsLocations;
};

}  // namespace toyshelf
