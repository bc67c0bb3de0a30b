/*
 * Moves one card with tweens tied to the component: up to the camera in Show, away along z in
 * Hide. A scale of zero is what makes a card invisible, and Show puts the starting scale back.
 * SetCreatedStickers hands over the stickers with their empty places and settles whether the
 * second slot wears its rewarded-video mark. Hide works once, because isHided is not cleared
 * again.
 */
#include "mechanics/stickers/sticker_pack.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_shadow.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"

namespace toyshelf {

void StickerPack::Describe(Fields& fields) {
  fields("moveToCorrectPlaceAnimationInfo", moveToCorrectPlaceAnimationInfo);
  fields("correctStickerPositionForCamera", correctStickerPositionForCamera);
  fields("rigidbody", rigidbody)("deltaZForHide", deltaZForHide);
  fields("hideAnimationInfo", hideAnimationInfo)("stickerPackTransform", stickerPackTransform);
  fields("adsGroup", adsGroup)("effectTransform", effectTransform);
  fields("hideEffectAnimationInfo", hideEffectAnimationInfo)("boxCollider", boxCollider);
  fields("stickerTransforms", stickerTransforms)("unstickTutorial", unstickTutorial);
}

void StickerPack::OnCreate() {
  // Read before SetInviseable or Hide can set the scale to zero, since Show has no other record of
  // the card's size.
  normalScale = object->LocalScale();
  if (unstickTutorial) unstickTutorial->SetActive(false);
  Sticker::OnDragUnstick.Subscribe(this, &StickerPack::Sticker_OnDragUnstick);
}

void StickerPack::OnDestroy() { tween::Kill(this); }

// The event is shared by all stickers, so every card hears every peel; only a card whose hint is
// showing reacts.
void StickerPack::Sticker_OnDragUnstick(float) {
  if (unstickTutorial && unstickTutorial->IsActiveSelf()) unstickTutorial->SetActive(false);
}

// The way through world space takes in the scale of stickerPackTransform, the slots' parent. An
// index without a slot throws.
Vec3 StickerPack::SlotPosition(int index) const {
  const Ref<SceneObject>& slot = stickerTransforms.at(static_cast<size_t>(index));
  return object->ToLocal(slot->Position());
}

void StickerPack::SetUp(const ChunkStickerInfo& record) {
  if (record.isNeedOverrideStickerPackScale) {
    stickerPackTransform->SetLocalScale(record.overridenStickerPackScale);
  }
}

void StickerPack::SetCreatedStickers(std::vector<Ref<Sticker>> stickers,
                                     std::vector<Ref<StickerShadow>> shadows) {
  createdStickers = std::move(stickers);
  createdStickersShadows = std::move(shadows);
  bool hasSecond = false;
  for (const Ref<Sticker>& sticker : createdStickers) {
    if (!sticker || sticker->Index() != 1) continue;
    hasSecond = true;
    sticker->OnStickUnlocked.Subscribe(this, [this] {
      if (adsGroup) adsGroup->SetActive(false);
    });
  }
  if (!adsGroup) return;
  // Availability is read once, here; later the mark changes only when the second sticker is
  // unlocked.
  const bool isShown =
      hasSecond && VelnorController::IsRewardedAvailable(VelnorApp::AD_REWARDED_STICKER);
  adsGroup->SetActive(isShown);
  // An active mark under an inactive parent would stay unseen.
  if (isShown && adsGroup->Parent()) adsGroup->Parent()->SetActive(true);
}

void StickerPack::Show(const ChunkStickerInfo& record, Action callback) {
  const Vec3 target{correctStickerPositionForCamera.x,
                    record.isNeedOverrideStickerPackHeight ? record.overridenStickerPackHeight
                                                           : correctStickerPositionForCamera.y,
                    correctStickerPositionForCamera.z};
  if (boxCollider) boxCollider->SetEnabled(false);
  object->SetLocalScale(normalScale);
  const float duration = moveToCorrectPlaceAnimationInfo.duration;
  // The turn and the move use the same settings and duration, so the move's completion can stand
  // for both.
  moveToCorrectPlaceAnimationInfo.Setup(tween::Rotate(object, Vec3(0), duration), this);
  moveToCorrectPlaceAnimationInfo.Setup(tween::Move(object, target, duration), this)
      .OnComplete({this, [this, callback] {
                     if (unstickTutorial) unstickTutorial->SetActive(true);
                     callback();
                   }});
}

void StickerPack::Hide(Action callback) {
  if (isHided) return;
  // Done may come while the card is still on its way up.
  tween::Kill(this);
  if (boxCollider) boxCollider->SetEnabled(true);
  isHided = true;
  hideAnimationInfo
      .Setup(tween::MoveZ(object, object->Position().z - deltaZForHide, hideAnimationInfo.duration),
             this)
      .OnComplete({this, [this, callback] {
                     object->SetLocalScale(0);
                     callback();
                   }});
}

void StickerPack::SetInviseable() { object->SetLocalScale(0); }

void StickerPack::DisableEffect() {
  if (!effectTransform) return;
  hideEffectAnimationInfo.Setup(tween::Scale(effectTransform, 0, hideEffectAnimationInfo.duration),
                                this);
}

REGISTER_COMPONENT(StickerPack);

}  // namespace toyshelf
