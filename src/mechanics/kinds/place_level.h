#pragma once

#include "mechanics/kinds/single_chunk_level.h"
#include "shell/effects/effect_generate_info.h"

namespace toyshelf {

/// The older level kind in which the pieces lie loose on the table and the player taps the
/// needed one: it flies into its slot while the model, or a detail built on its own, turns so
/// that the piece's side faces the player. A wrong piece can be lifted and carried above the
/// table; a finger sliding with nothing lifted pushes the pieces aside.
class PlaceLevel final : public SingleChunkLevel {
 public:
  void Describe(Fields& fields) override;
  void Initialize(std::shared_ptr<BaseLevelInfo> info) override;

  /// Places the needed piece, starting the level first if need be.
  void ObjectPartClicked();
  /// Whether a turn of the model or a detail is under way, during which presses are ignored.
  bool IsTurning() const { return blockedObjectsCount > 0; }
  Ref<ObjectPart> DraggedPart() const { return draggedPart; }

  /// Raised on every press; nothing listens to it.
  static inline Event<> OnTap;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AutoCollectStep() override;
  void Press();
  void Carry();
  /// Accepts the piece of `body` when it may stand in for the needed one.
  bool TryCheckAndChangeOnNeededPart(Ref<Rigidbody> body);
  void SetPartOnNormalPosition(Ref<ObjectPart> part);
  void ObjectPart_OnPartCollected(Vec3 position);

  AnimationInfo draggedPartAnimationInfo;
  float yOffsetForDraggedPart = 0;
  AnimationInfo rotateAnimationInfo;
  EffectGenerateInfo effectGenerateInfo;
  AnimationInfo specialObjectPartAnimationInfo;
  AnimationInfo moveObjectPartAnimationInfo;
  AnimationInfo finalMoveObjectPartAnimationInfo;
  float partMoveOffset = 0;
  AnimationInfo moveDetailAnimationInfo;
  AnimationInfo finalMoveDetailAnimationInfo;
  float detailMoveOffset = 0;

  Ref<SceneObject> partsParentTransform;
  Ref<ObjectPart> draggedPart;
  int blockedObjectsCount = 0;
};

}  // namespace toyshelf
