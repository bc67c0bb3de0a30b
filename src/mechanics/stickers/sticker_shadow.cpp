/*
 * Lays the empty place of a sticker on its card and runs its back button. SetOnStickerPack must
 * come before SetUp, because it stores the index by which SetUp picks the sticker's record.
 * ShowBackButton arms the button, and a press that hits its collider raises OnBack and disarms it
 * again.
 */
#include "mechanics/stickers/sticker_shadow.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_pack.h"
#include "mechanics/stickers/sticker_rays.h"
#include "services/exit_view.h"
#include "services/velnor_app.h"
#include "services/velnor_controller.h"
#include "shell/input/tap_controller.h"

namespace toyshelf {

void StickerShadow::Describe(Fields& fields) {
  fields("staticMeshRenderer", staticMeshRenderer)("backImageTransform", backImageTransform);
  fields("backButtonCollider", backButtonCollider);
  fields("showBackImageAnimationInfo", showBackImageAnimationInfo);
}

void StickerShadow::OnCreate() {
  if (backImageTransform) {
    // The size is kept before the button is shrunk, as ShowBackButton grows it back to this value.
    normalBackImageScale = backImageTransform->LocalScale();
    backImageTransform->SetLocalScale(0);
  }
  TapController::OnDown.Subscribe(this, &StickerShadow::TapController_OnDown);
}

void StickerShadow::OnDestroy() { tween::Kill(this); }

void StickerShadow::SetOnStickerPack(const ChunkStickerInfo& record, int stickerIndex,
                                     const StickerPack& pack) {
  index = stickerIndex;
  const StickerInfo& info = index == 0 ? record.firstStickerInfo : record.secondStickerInfo;
  const Vec3 cardScale = pack.StickerPackTransform()->LocalScale();
  const float s = cardScale.x;
  const Vec3 slot = pack.SlotPosition(stickerIndex);
  // The place hangs under the scaled card, so dividing by the card's scale cancels it, and the
  // slot's y becomes z here. With a card scale of 2, a slot at (0.4, 0.2) gives x 0.2 and z 0.1.
  object->SetLocalPosition({slot.x / s, SHADOW_SAFE_Y_OFFSET * info.scale / s, slot.y / s});
  object->SetLocalScale(info.scale * (Vec3(1) / cardScale));
  object->SetLocalEulerAngles({0, info.angle, 0});
  if (backImageTransform) {
    // The button stays upright on the card however the place is turned.
    Vec3 angles = backImageTransform->LocalEulerAngles();
    angles.y -= info.angle;
    backImageTransform->SetLocalEulerAngles(angles);
  }
  // Cancels the scale just given to the place, so a place at 0.5 turns a button scale of 1 into 2.
  // The stored value itself is divided, so the method must run only once.
  normalBackImageScale /= object->LocalScale().x;
}

void StickerShadow::SetUp(const ChunkStickerInfo& record) {
  const StickerInfo& info = index == 0 ? record.firstStickerInfo : record.secondStickerInfo;
  object->SetLocalEulerAngles({0, info.angle, 0});
  if (staticMeshRenderer) {
    // An empty material list still gets one pass, for index 0.
    const size_t count = std::max<size_t>(1, staticMeshRenderer->materials.size());
    for (size_t i = 0; i < count; ++i) {
      staticMeshRenderer->OwnMaterial(int(i)).texture = info.stickerSprite;
    }
  }
  // The override replaces the size worked out in SetOnStickerPack and is used as it is, without
  // that division.
  if (info.isNeedOverrideBackButtonLocation && backImageTransform) {
    normalBackImageScale = info.overridenBackButtonLocation.scale;
    backImageTransform->SetLocalPosition(info.overridenBackButtonLocation.localPosition);
  }
  if (index == 1) {
    object->SetActive(VelnorController::IsRewardedAvailable(VelnorApp::AD_REWARDED_STICKER));
  }
}

void StickerShadow::ShowBackButton() {
  tween::Kill(this);
  canBack = true;
  if (!backImageTransform) return;
  showBackImageAnimationInfo.Setup(
      tween::Scale(backImageTransform, normalBackImageScale, showBackImageAnimationInfo.duration),
      this);
}

void StickerShadow::TapController_OnDown() {
  if (!canBack || !backButtonCollider || *ExitView::IsShowing) return;
  const std::optional<Hit> hit = CastUnderPointer(LayerMask::Of(backButtonCollider->object->layer));
  if (!hit || hit->collider != backButtonCollider) return;
  tween::Kill(this);
  // Listeners run while CanBack() still answers true; the flag drops after them.
  OnBack(index);
  canBack = false;
  if (backImageTransform) {
    showBackImageAnimationInfo.Setup(
        tween::Scale(backImageTransform, 0, showBackImageAnimationInfo.duration), this);
  }
}

REGISTER_COMPONENT(StickerShadow);

}  // namespace toyshelf
