#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "mechanics/kinds/single_chunk_level.h"

namespace toyshelf {

/// The older level kind in which the pieces are not spilled: up to three candidates stand at
/// fixed spots of the screen in front of a background plane, the needed one among them at a
/// random spot, each marked by an effect. A tap on the right one flies it onto the model and the
/// next candidates come up. The spots and their effects are made once, when the camera first
/// arrives, which also starts the level.
class AtFlatLevel final : public SingleChunkLevel {
 public:
  void Describe(Fields& fields) override;
  void Initialize(std::shared_ptr<BaseLevelInfo> info) override;

  /// The candidates in spot order.
  const std::vector<Ref<ObjectPart>>& CurrentObjectParts() const { return currentObjectParts; }
  /// World positions of the spots, one for each authored relative position.
  const std::vector<Vec3>& ObjectPartPositions() const { return objectPartPositions; }
  const std::vector<Ref<SceneObject>>& ExistedEffects() const { return existedEffects; }

  /// Raised on every press that hits something; nothing listens to it.
  static inline Event<> OnTap;

 private:
  /// A piece on a spot and its local scale before it grew in.
  struct Candidate {
    Ref<ObjectPart> part;
    Vec3 normalScale;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void AutoCollectStep() override;
  void CameraController_OnCameraPlaced();
  void CreateSpots();
  void CreateParts();
  void ShowCandidate(size_t spot);
  void CreateNewNeededPart();
  bool TryChangeNextPart();
  Vec3 NormalScaleOf(const Ref<ObjectPart>& part) const;

  std::vector<float> delays;
  AnimationInfo showPreviewAnimationInfo;
  Ref<SceneObject> backgroundPaneTransform;
  float distanceForBackgroundPlace = 0;
  float defaultPreviewScaleCoefficient = 1;
  float objectPartZMagnitude = 0;
  Template<SceneObject> effectGameObject;
  float effectZMagnitude = 0;
  Vec3 effectOffset;
  /// Fractions of the screen from the bottom left; three are expected.
  std::vector<Vec2> objectPartRelativePositions;
  AnimationInfo moveChunkForObjectPartAnimationInfo;
  AnimationInfo moveObjectPartAnimationInfo;
  AnimationInfo finalMoveObjectPartAnimationInfo;
  float partMoveOffset = 0;

  std::vector<Ref<ObjectPart>> existedObjectParts;
  std::vector<Ref<ObjectPart>> currentObjectParts;
  std::vector<Candidate> candidates;
  std::vector<Vec3> objectPartPositions;
  std::vector<Ref<SceneObject>> existedEffects;
  Ref<ObjectPart> currentDraggedPart;
  bool isCurrentPartRight = false;
  bool isSpotsCreated = false;
  Token scalePreviewObjectId;
};

}  // namespace toyshelf
