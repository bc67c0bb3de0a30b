#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "level/model/sticker_info.h"
#include "mechanics/stickers/sticker_state.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BoxCollider;
class Material;
class MeshRenderer;
class ObjectPart;
class StickerPack;
struct ChunkStickerInfo;

/// One sticker: it peels off its card with a curl that follows the finger, hovers while it is
/// carried, shows a flat preview on the surface below, and is stuck onto a piece. Its bendable
/// sheet reads the peel from its materials' floats `ANIMATOR_TIME_NAME` and "_Angle". Positions
/// are world units; drag positions are fractions of the screen.
class Sticker final : public Component {
 public:
  /// The float of the bendable sheet's materials that holds the peel, from 0 to 0.99.
  static constexpr const char* ANIMATOR_TIME_NAME = "Unstick";
  /// The float that turns the sheet's print back against its turn, in radians.
  static constexpr const char* ANGLE_NAME = "_Angle";
  /// How far above the sticker its landing box starts while it hovers.
  static constexpr float UNSTICK_ANIMATION_DISTANCE = 0.4f;
  static constexpr float STICKER_SAFE_Y_OFFSET = 0.005f;
  static constexpr float STICKER_ON_PACK_Y_OFFSET = 0.03f;
  static constexpr float STICKER_PREVIEW_Y_OFFSET = 0.01f;
  static constexpr int UNSTICK_RENDER_QUEUE = 3200;
  static constexpr int STICK_RENDER_QUEUE = 3000;
  /// Of a sticker stuck while the other of its card was already stuck, so that it draws above.
  static constexpr int SECOND_STICK_RENDER_QUEUE = 3005;
  /// The collider's lift while it hovers, so that the finger finds the sticker it carries.
  static constexpr float COLLIDER_Y_OFFSET = 1.0f;
  /// The least drag, in fractions of the screen, that moves the peel.
  static constexpr float MIN_MAGNITUDE_FOR_DRAG = 0.01f;

  /// How far the peel has gone, from 0 to 0.99.
  static inline Event<float> OnDragUnstick;
  /// The sticker of that index on its card is peeled off.
  static inline Event<int> OnUnstickEnded;
  static inline Event<> OnStickEnded;
  static inline Event<> OnStickStarted;
  /// The peel goes on by itself from here.
  Event<> OnAutoUnstickStarted;
  /// The rewarded video has unlocked it.
  Event<> OnStickUnlocked;

  void Describe(Fields& fields) override;

  /// Lays it in slot `stickerIndex` of `pack`, as the sticker of that index of `record`.
  void SetOnStickerPack(const ChunkStickerInfo& record, int stickerIndex, const StickerPack& pack);
  /// Prints it with its picture; the second sticker waits locked for a video.
  void SetUp(const ChunkStickerInfo& record, bool isSecond);
  /// Shows the bendable sheet in place of the flat copy.
  void EnableUnstick();
  void StartUnstick(Vec2 position) { startDragPosition = position; }
  /// Peels by a drag from where the finger went down to `position`.
  void UnstickDrag(Vec2 position);
  /// A peel let go of early springs back.
  void EndUnstick();
  /// Plays the rewarded video that unlocks it.
  void Unlock();
  /// Lands on the surface at world height `yPosition`, on `piece`. `isSecond`: the other sticker
  /// of its card is stuck already.
  void Stick(float yPosition, bool isSecond, Ref<ObjectPart> piece);
  /// Shows the flat preview at world height `yPosition`, or hides it.
  void TryShowPreview(bool isNeedShow, float yPosition);
  void TryMoveUp();
  void TryMoveDown(float yPosition);
  /// Settles on the surface at world height `yPosition` as the only sticker there.
  void MoveBelow(float yPosition);
  /// Becomes a child of the piece it is stuck on.
  void SetToChunk();
  /// Back to its slot on the card; `callback` once it is there.
  void MoveToStartPosition(Action callback);
  /// Stuck on `piece` already, as a saved record puts it back.
  void SetSticked(Ref<ObjectPart> piece);

  int Index() const { return index; }
  Vec3 CurrentStickerSize() const { return currentStickerSize; }
  Ref<ObjectPart> DependedObjectPart() const { return dependedObjectPart; }
  StickerState GetStickerState() const { return stickerState; }
  void SetStickerState(StickerState state);
  bool IsForAds() const { return isForAds; }
  float UnstickTime() const { return unstickTime; }
  void SetUnstickTime(float value);
  /// Where its landing box starts.
  Vec3 CorrectStickerPosition() const;
  const StickerInfo& CurrentStickerInfo() const { return currentStickerInfo; }
  Ref<BoxCollider> Collider() const { return boxCollider; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SetRenderQueue(int base, bool isSame);
  void ForEachFlexibleMaterial(const std::function<void(Material&)>& change);

  float dragByTimeCoefficient = 1;
  float valueForEndDrag = 0.5f;
  float endOpenTime = 0.2f;  ///< Seconds.
  float valueForVisualOpenedPacket = 0.9f;
  float timeForClosePacket = 0.2f;  ///< Seconds.
  Ref<SceneObject> flexibleStickerGameObject;
  /// The bendable sheet's printed face; the sheet's other renderers follow its queue.
  Ref<MeshRenderer> flexibleSkinnedMeshRenderer;
  Ref<SceneObject> staticSticker;
  Ref<MeshRenderer> staticMeshRenderer;
  /// Turned towards the peel.
  Ref<SceneObject> stickerTransform;
  AnimationInfo moveUpAfterUnstickAnimationInfo;
  float moveUpAfterUnstickDistance = 0.5f;
  AnimationInfo stickAnimationInfo;
  Ref<BoxCollider> boxCollider;
  Vec3 colliderSizeOnStickerPack{1};
  /// Across, thick and deep.
  Vec3 stickerSize{0.9f, 0.01f, 0.9f};
  AnimationInfo moveBackAnimationInfo;

  StickerState stickerState = StickerState::None;
  Vec2 startDragPosition;
  float unstickTime = 0;
  bool isPreviewShown = false;
  Vec3 startPosition;
  int index = 0;
  Vec3 normalColliderSize{1};
  Vec3 normalColliderPosition;
  StickerInfo currentStickerInfo;
  bool isSecond = false;
  Token stickId;
  Vec3 currentStickerSize;
  Ref<ObjectPart> dependedObjectPart;
  bool isForAds = false;
};

}  // namespace toyshelf
