#pragma once

#include "level/unboxing/parts_pack.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

/// The lidded parts box of sorting locations. It comes to its own place in front of the player,
/// opens when the finger swipes up, tips to its pouring pose, shakes its pieces out and flies
/// away; `Reset` puts it back together for the next part. Its animator (the container's) takes the
/// triggers "shake" and "stop".
class RandomPartsBox final : public PartsPack {
 public:
  static constexpr const char* SHAKE_TRIGGER = "shake";
  static constexpr const char* STOP_TRIGGER = "stop";

  /// The lid starts to lift.
  static inline Event<> OnStartOpen;
  /// The box has flown away.
  static inline Event<> OnHide;

  void Describe(Fields& fields) override;

  void CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                     Callback<Ref<ObjectPart>> objectPartStartFallen = {}) override;
  /// Goes to `endMoveLocation` whatever it is given, then waits for the swipe.
  void Move(const Location& location, Action callback) override;
  /// Goes to `openedPacketLocation` whatever it is given.
  void Rotate(const Location& location, Action callback) override;
  void Hide(Action callback) override;

  /// Lifts the lid off.
  void Open();
  /// Lid and box back on, where the box stood before `Move`.
  void Reset();

 private:
  void OnDestroy() override;

  void DragController_OnDragBegin(Vec2 position);
  void DragController_OnProcessDrag(Vec2 position, Vec2 delta);
  void StopListening();

  Location endMoveLocation;
  Location openedPacketLocation;
  AnimationInfo moveAnimationInfo;
  AnimationInfo rotateAnimationInfo;
  AnimationInfo hideAnimationInfo;
  AnimationInfo moveCapAnimationInfo;
  Ref<SceneObject> capTransform;
  float capOpenDeltaY = 0;
  /// Pixels the finger must go up from where the drag began.
  float swipeDistanceToOpen = 0;
  Ref<SceneObject> capGameObject;
  Ref<SceneObject> boxGameObject;

  Token moveObjectId;
  /// Pixels.
  Vec2 startDragPosition;
  Vec3 startPosition;
  Vec3 startRotation;
  Vec3 startCapLocalPosition;
};

}  // namespace toyshelf
