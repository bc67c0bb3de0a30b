#pragma once

#include <memory>
#include <vector>

#include "level/unboxing/parts_pack.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class AnimationClip;
class Material;
class MeshRenderer;
class Ragdoll;

/// A foil packet of one chunk's pieces. It lies on the table as a floppy ragdoll; picked up, it
/// becomes the animated packet, which the player unzips by dragging a finger to the right. Open,
/// it turns over, shakes its pieces out and flies away.
class Packet final : public PartsPack {
 public:
  /// The animator float that the unzip follows.
  static constexpr const char* ANIMATOR_TIME_NAME = "OpenPacket";
  /// The names of the clips that each packet replaces with its own.
  static constexpr const char* UNZIP_ANIMATION_NAME = "UnzipAnimation";
  static constexpr const char* PACKET_SHAKING_ANIMATION_NAME = "ShakingAnimation";

  /// How far a packet is open, from 0 to 0.99, while the finger drags it or it finishes by itself.
  static inline Event<float> OnDragOpen;
  /// A drag let go early, or the unzip has gone past the point where the packet looks open.
  static inline Event<> OnOpenEnded;

  void Describe(Fields& fields) override;

  void CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                     Callback<Ref<ObjectPart>> objectPartStartFallen = {}) override;
  /// Picks the packet up off the table, flies it to `location` and lets the player open it.
  void Move(const Location& location, Action callback) override;
  void Rotate(const Location& location, Action callback) override;
  /// Flies it up out of view, to world y 20.
  void Hide(Action callback) override;

  /// Swaps the lying ragdoll for the animated packet where the ragdoll lies; nothing once done.
  void DisableRigidbody();
  /// From now on a drag opens it.
  void StartOpenPacket();
  /// Each of `renderers` takes its own copy of `material`.
  void SetMaterial(const std::shared_ptr<Material>& material);
  /// Authoring: `renderers` = every renderer beneath.
  void FindRederes();

  /// The unzip's progress, which the animator's "OpenPacket" follows.
  float OpenTime() const { return openTime; }
  void SetOpenTime(float value);
  bool IsOpenAvailable() const { return isOpenAvailable; }
  bool IsDragStarted() const { return isDragStarted; }
  Ref<Ragdoll> GetRagdoll() const { return ragdoll; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void DragController_OnDragBegin(Vec2 position);
  void DragController_OnProcessDrag(Vec2 position, Vec2 delta);
  void DragController_OnDragEnd();
  /// Runs the unzip to its end by itself.
  void FinishOpen();

  std::shared_ptr<AnimationClip> unZipAnimationClip;
  std::shared_ptr<AnimationClip> shakingAnimationClip;
  Ref<SceneObject> shakingPacketTransform;
  AnimationInfo hidePacketAnimationInfo;
  Ref<SceneObject> packetRagdollBoneTransform;
  Ref<SceneObject> apacketAnimationBoneTransform;
  Ref<SceneObject> detachedPacketPart;
  float endOpenTime = 0;  ///< Seconds.
  float valueForVisualOpenedPacket = 0;
  /// Open amount per screen width of drag to the right.
  float dragByTimeCoefficient = 0;
  float valueForEndDrag = 0;
  float timeForClosePacket = 0;  ///< Seconds.
  Ref<Ragdoll> ragdoll;
  Ref<SceneObject> ragdollObject;
  Ref<SceneObject> packetObject;
  Ref<Animator> shakingPacketAnimator;
  std::vector<Ref<MeshRenderer>> renderers;
  AnimationInfo moveAnimationInfo;
  AnimationInfo transformToOpenedLocationAnimationInfo;

  /// Screen fractions.
  Vec2 startDragPosition;
  bool isOpenAvailable = false;
  bool isDragStarted = false;
  float openTime = 0;
  Token movePacketObjectId;
};

}  // namespace toyshelf
