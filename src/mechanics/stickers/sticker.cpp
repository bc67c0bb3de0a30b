/*
 * Runs one sticker from its card to a model piece: a drag peels it, it lifts off the card, and it
 * is then stuck down on a piece or sent back to its slot. SetStickerState ties collider and render
 * queue to the current state, while unstickTime, written to the materials by SetUnstickTime, holds
 * how far the peel has gone. Peel and movement tweens run under two ids, the object itself and
 * stickId, so one step can cancel another. SetOnStickerPack has to run before MoveToStartPosition,
 * which returns to the local position saved there.
 */
#include "mechanics/stickers/sticker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_pack.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"

namespace toyshelf {

void Sticker::Describe(Fields& fields) {
  fields("dragByTimeCoefficient", dragByTimeCoefficient)("valueForEndDrag", valueForEndDrag);
  fields("endOpenTime", endOpenTime)("valueForVisualOpenedPacket", valueForVisualOpenedPacket);
  fields("timeForClosePacket", timeForClosePacket);
  fields("flexibleStickerGameObject", flexibleStickerGameObject);
  fields("flexibleSkinnedMeshRenderer", flexibleSkinnedMeshRenderer);
  fields("staticSticker", staticSticker)("staticMeshRenderer", staticMeshRenderer);
  fields("stickerTransform", stickerTransform);
  fields("moveUpAfterUnstickAnimationInfo", moveUpAfterUnstickAnimationInfo);
  fields("moveUpAfterUnstickDistance", moveUpAfterUnstickDistance);
  fields("stickAnimationInfo", stickAnimationInfo)("boxCollider", boxCollider);
  fields("colliderSizeOnStickerPack", colliderSizeOnStickerPack)("stickerSize", stickerSize);
  fields("moveBackAnimationInfo", moveBackAnimationInfo);
}

void Sticker::OnCreate() {
  currentStickerSize = stickerSize;
  if (boxCollider) {
    normalColliderSize = boxCollider->size;
    normalColliderPosition = boxCollider->center;
  }
}

void Sticker::OnDestroy() {
  tween::Kill(this);
  tween::Kill(stickId);
}

// An empty material list still visits slot 0, because the count is at least one. Without a skinned
// renderer nothing is called.
void Sticker::ForEachFlexibleMaterial(const std::function<void(Material&)>& change) {
  if (!flexibleSkinnedMeshRenderer) return;
  const size_t count = std::max<size_t>(1, flexibleSkinnedMeshRenderer->materials.size());
  for (size_t i = 0; i < count; ++i) change(flexibleSkinnedMeshRenderer->OwnMaterial(int(i)));
}

// With isSame every slot gets base; otherwise each later slot goes one lower, so three materials
// get base, base - 1 and base - 2.
void Sticker::SetRenderQueue(int base, bool isSame) {
  int slot = 0;
  ForEachFlexibleMaterial([&](Material& material) {
    material.renderQueue = isSame ? base : base - slot;
    ++slot;
  });
}

void Sticker::SetStickerState(StickerState state) {
  stickerState = state;
  if (!boxCollider) return;
  // Collider sizes are local, so dividing by the object's scale keeps the intended size: a size of
  // 1 at scale 0.5 is stored as 2, which scales back to 1. A zero scale counts as 1 to avoid
  // dividing by zero.
  const float scale = object->LocalScale().x == 0 ? 1 : object->LocalScale().x;
  switch (state) {
    case StickerState::OnStickerPack:
      boxCollider->size = colliderSizeOnStickerPack / scale;
      boxCollider->center = normalColliderPosition;
      SetRenderQueue(STICK_RENDER_QUEUE - index, false);
      break;
    case StickerState::MovedUp:
      boxCollider->size = normalColliderSize;
      boxCollider->center = normalColliderPosition + kUp * (COLLIDER_Y_OFFSET / scale);
      SetRenderQueue(UNSTICK_RENDER_QUEUE - index, false);
      break;
    case StickerState::Sticked:
      // Size is left as the previous state set it; after MovedUp that is the normal size.
      boxCollider->center = normalColliderPosition;
      if (isSecond) {
        SetRenderQueue(SECOND_STICK_RENDER_QUEUE, true);
      } else {
        SetRenderQueue(STICK_RENDER_QUEUE - index, false);
      }
      break;
    default: break;
  }
}

// Peel tweens start from the stored unstickTime, so a new one picks up where the last stopped and
// the mesh doesn't jump.
void Sticker::SetUnstickTime(float value) {
  unstickTime = value;
  ForEachFlexibleMaterial(
      [&](Material& material) { material.floats[ANIMATOR_TIME_NAME] = unstickTime; });
}

// The extra height applies as soon as the state becomes MovedUp, even while the lift tween is
// still running.
Vec3 Sticker::CorrectStickerPosition() const {
  const Vec3 at = object->Position();
  return stickerState == StickerState::MovedUp ? at + kUp * UNSTICK_ANIMATION_DISTANCE : at;
}

// Sets the state to OnStickerPack, replacing the Locked state that SetUp gives a second sticker if
// SetUp ran earlier.
void Sticker::SetOnStickerPack(const ChunkStickerInfo& record, int stickerIndex,
                               const StickerPack& pack) {
  index = stickerIndex;
  const StickerInfo& info = index == 0 ? record.firstStickerInfo : record.secondStickerInfo;
  const Ref<SceneObject> card = pack.StickerPackTransform();
  const Vec3 cardScale = card->LocalScale();
  const float s = cardScale.x;
  // The slot is read in the card's own plane, whose second axis its anchors write as y.
  const Vec3 slot = pack.SlotPosition(stickerIndex);
  // Dividing by the card's scale cancels it for a child of the card: slot.x of 2 on a card scaled
  // by 4 becomes 0.5 locally.
  startPosition = {slot.x / s, STICKER_ON_PACK_Y_OFFSET / s, slot.y / s};
  object->SetLocalPosition(startPosition);
  object->SetLocalScale(info.scale * (Vec3(1) / cardScale));
  object->SetLocalEulerAngles({0, info.angle, 0});
  if (boxCollider) {
    // Saved before SetStickerState below overwrites the collider's size with the one used on the
    // card. The scale is also set first, since that call divides by it.
    normalColliderSize = boxCollider->size;
    normalColliderPosition = boxCollider->center;
  }
  SetStickerState(StickerState::OnStickerPack);
}

void Sticker::SetUp(const ChunkStickerInfo& record, bool isSecondSticker) {
  currentStickerInfo = isSecondSticker ? record.secondStickerInfo : record.firstStickerInfo;
  ForEachFlexibleMaterial(
      [&](Material& material) { material.texture = currentStickerInfo.stickerSprite; });
  if (staticMeshRenderer) {
    const size_t count = std::max<size_t>(1, staticMeshRenderer->materials.size());
    for (size_t i = 0; i < count; ++i) {
      staticMeshRenderer->OwnMaterial(int(i)).texture = currentStickerInfo.stickerSprite;
    }
  }
  const Vec2 footprint = currentStickerInfo.isNeedOverrideStickerSize
                             ? currentStickerInfo.overridenStickerSize
                             : Vec2(stickerSize.x, stickerSize.z);
  currentStickerSize = {footprint.x, stickerSize.y, footprint.y};
  if (isSecondSticker) {
    isForAds = true;
    // Assigned directly, so collider and render queue stay as they were until Unlock succeeds.
    stickerState = StickerState::Locked;
    // The second sticker is hidden when no rewarded ad is available to unlock it.
    object->SetActive(VelnorController::IsRewardedAvailable(VelnorApp::AD_REWARDED_STICKER));
  }
}

void Sticker::EnableUnstick() {
  if (flexibleStickerGameObject) flexibleStickerGameObject->SetActive(true);
  if (staticSticker) staticSticker->SetActive(false);
  isPreviewShown = false;
}

void Sticker::UnstickDrag(Vec2 position) {
  const Vec2 drag = position - startDragPosition;
  if (glm::length(drag) <= MIN_MAGNITUDE_FOR_DRAG) return;

  const float sign = position.x < startDragPosition.x ? -1.0f : 1.0f;
  // Angle gives no direction, so sign supplies it: with the object's up along y and no turn of its
  // own, a drag straight right gives 90 and straight left -90.
  const float angle =
      sign * Angle(object->Up(), Vec3(drag.x, drag.y, 0)) + object->LocalEulerAngles().y;
  ForEachFlexibleMaterial(
      [&](Material& material) { material.floats[ANGLE_NAME] = angle * (-kPi / 180); });
  if (stickerTransform) stickerTransform->SetLocalEulerAngles({0, angle - 180, 0});

  // Stops the closing tween from EndUnstick, which would otherwise keep pulling the peel back
  // against the finger.
  tween::Kill(this);
  // With a coefficient of 0.002, a drag of 300 gives 0.6, and anything from 495 up stays at 0.99.
  const float progress = std::clamp(glm::length(drag) * dragByTimeCoefficient, 0.0f, 0.99f);
  SetUnstickTime(progress);

  if (progress >= valueForEndDrag) {
    // Has to precede TryMoveUp, whose lift runs under stickId and would be cancelled by a later
    // kill.
    tween::Kill(stickId);
    TryMoveUp();
    tween::Value(this, unstickTime, 0.99f, endOpenTime, [this](float value) {
      SetUnstickTime(value);
      if (value > valueForVisualOpenedPacket) {
        OnUnstickEnded(index);
      } else {
        OnDragUnstick(value);
      }
    }).SetId(&stickId);
    OnAutoUnstickStarted();
  }
  OnDragUnstick(progress);
}

// Closes the peel from its current value. Its id is the object, so the next UnstickDrag past the
// minimum length cancels it.
void Sticker::EndUnstick() {
  tween::Value(this, unstickTime, 0.0f, timeForClosePacket, [this](float value) {
    SetUnstickTime(value);
  }).SetId(this);
}

void Sticker::Unlock() {
  VelnorController::ShowRewarded(VelnorApp::AD_REWARDED_STICKER,
                                 {this, [this](bool isSuccess) {
                                    // A failed or abandoned ad leaves the sticker Locked.
                                    if (!isSuccess) return;
                                    SetStickerState(StickerState::OnStickerPack);
                                    OnStickUnlocked();
                                  }});
}

void Sticker::TryMoveUp() {
  // The lift is relative to the current height, so without this check repeated calls would keep
  // raising the target.
  if (stickerState == StickerState::MovedUp) return;
  SetStickerState(StickerState::MovedUp);
  moveUpAfterUnstickAnimationInfo.Setup(
      tween::MoveY(object, object->Position().y + moveUpAfterUnstickDistance,
                   moveUpAfterUnstickAnimationInfo.duration),
      &stickId);
}

// Does nothing unless the sticker is MovedUp. The target height is absolute, so an unfinished lift
// doesn't affect where it lands.
void Sticker::TryMoveDown(float yPosition) {
  if (stickerState != StickerState::MovedUp) return;
  SetStickerState(StickerState::Sticked);
  moveUpAfterUnstickAnimationInfo.Setup(tween::MoveY(object, yPosition + STICKER_SAFE_Y_OFFSET,
                                                     moveUpAfterUnstickAnimationInfo.duration),
                                        &stickId);
}

// Can be called repeatedly during a drag: the object is activated once, then only its height
// follows yPosition. Hiding ignores yPosition.
void Sticker::TryShowPreview(bool isNeedShow, float yPosition) {
  if (!staticSticker) return;
  if (isNeedShow) {
    if (!isPreviewShown) staticSticker->SetActive(true);
    isPreviewShown = true;
    Vec3 at = staticSticker->Position();
    at.y = yPosition + STICKER_PREVIEW_Y_OFFSET;
    staticSticker->SetPosition(at);
  } else if (isPreviewShown) {
    staticSticker->SetActive(false);
    isPreviewShown = false;
  }
}

void Sticker::Stick(float yPosition, bool isSecondSticker, Ref<ObjectPart> piece) {
  dependedObjectPart = piece;
  // Set before TryMoveDown, because entering Sticked reads it to choose the render queue.
  isSecond = isSecondSticker;
  OnStickStarted();
  // Ends a lift or opening still in progress; done before TryMoveDown so the descent it starts
  // survives.
  tween::Kill(stickId);
  TryMoveDown(yPosition);
  TryShowPreview(false, 0);
  stickAnimationInfo
      .Setup(tween::Value(this, unstickTime, 0.0f, stickAnimationInfo.duration,
                          [this](float value) { SetUnstickTime(value); }),
             &stickId)
      .OnComplete({this, [this] {
                     // Listeners run before EnableUnstick switches the flexible mesh on and the
                     // static one off.
                     OnStickEnded();
                     EnableUnstick();
                   }});
}

// Drops the sticker at once, without a tween, and returns it to the ordinary queue for its index;
// stickerState is unchanged.
void Sticker::MoveBelow(float yPosition) {
  Vec3 at = object->Position();
  at.y = yPosition + STICKER_SAFE_Y_OFFSET;
  object->SetPosition(at);
  isSecond = false;
  SetRenderQueue(STICK_RENDER_QUEUE - index, false);
}

// Needs a piece from Stick or SetSticked; without one the parent stays as it is.
void Sticker::SetToChunk() {
  if (dependedObjectPart) object->SetParent(dependedObjectPart->object);
}

void Sticker::SetSticked(Ref<ObjectPart> piece) {
  dependedObjectPart = piece;
  SetStickerState(StickerState::Sticked);
}

// startPosition is local to the card, so the sticker must still be the card's child here, not yet
// moved by SetToChunk.
void Sticker::MoveToStartPosition(Action callback) {
  SetStickerState(StickerState::OnStickerPack);
  moveBackAnimationInfo.Setup(
      tween::LocalMove(object, startPosition, moveBackAnimationInfo.duration), this);
  // Stays off until the peel has flattened, so the collider can't be hit meanwhile. That wait, and
  // the callback, follow stickAnimationInfo's timing rather than the slide's.
  if (boxCollider) boxCollider->SetEnabled(false);
  stickAnimationInfo
      .Setup(tween::Value(this, unstickTime, 0.0f, stickAnimationInfo.duration,
                          [this](float value) { SetUnstickTime(value); }),
             &stickId)
      .OnComplete({this, [this, callback] {
                     if (boxCollider) boxCollider->SetEnabled(true);
                     callback();
                   }});
}

REGISTER_COMPONENT(Sticker);

}  // namespace toyshelf
