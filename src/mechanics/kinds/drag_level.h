#pragma once

#include "mechanics/kinds/single_chunk_level.h"

namespace toyshelf {

/// The older level kind in which the player drags the needed piece onto its hologram. A press on
/// the needed piece, or one that may stand in for it, lifts it upright; it follows the finger at
/// the hologram's height, the hologram changes colour once the piece is close enough, and a
/// release there sends it into its slot; a release elsewhere sends it back to where it was
/// picked up. Other pieces cannot be lifted; a finger sliding with nothing held pushes them.
class DragLevel final : public SingleChunkLevel {
 public:
  void Describe(Fields& fields) override;
  void Initialize(std::shared_ptr<BaseLevelInfo> info) override;

  Ref<ObjectPart> CurrentDraggedPart() const { return currentDraggedPart; }
  /// Where the held piece must be brought: the hologram's world position raised by
  /// `yNeededPartOffset`.
  Vec3 NeededPosition() const { return neededPosition; }
  bool IsPartOnRightPlace() const { return isPartOnRightPlace; }

  /// Raised on every press; nothing listens to it.
  static inline Event<> OnTap;

 private:
  void OnUpdate() override;
  void AutoCollectStep() override;
  void CreateNewNeededPart();
  bool TryCheckAndChangeOnNeededPart(Ref<Rigidbody> body);
  void Press();
  void Hold();
  void Release();
  void FollowTo(Vec3 position);
  void PaintHologram(Color color);
  void ChangeNextPart();

  AnimationInfo moveChunkForObjectPartAnimationInfo;
  Color rightHologramColor;
  AnimationInfo changeHologramColorAnimationInfo;
  AnimationInfo moveAnimationInfo;
  AnimationInfo followObjectPartAnimationInfo;
  Vec2 draggedPartOffset;
  Vec2 dragCoefficients{1};
  float placeObjectPartErrorMagnitude = 0;
  float yNeededPartOffset = 0;

  Ref<ObjectPart> currentDraggedPart;
  Location objectPartLocation;
  Vec3 neededPosition;
  Vec3 currentMousePosition;
  Vec3 currentPartPosition;
  bool isPartOnRightPlace = false;
};

}  // namespace toyshelf
