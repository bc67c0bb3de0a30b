/*
 * Slides a packet counter in when a purchase is announced while the shop is open, and out again
 * after a wait. A purchase raises the number of packets in flight and each landing event from
 * PacketUIAnimation lowers it, so the text trails the stored count until the pictures arrive. The
 * slides and the wait share this bar as their tween id, so starting one drops whatever was
 * pending. The latest bar created is also published statically, which gives the flying pictures
 * their target.
 */
#include "meta/packets/packet_bar.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/packets/packet_ui_animation.h"
#include "shell/effects/effect_handler.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(PacketBar);

void PacketBar::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("packetRectTransform", packetRectTransform);
  fields("packetImage", packetImage)("packetCountText", packetCountText)("xOffset", xOffset);
  fields("showDurationAfterCollect", showDurationAfterCollect);
  fields("showAnimationInfo", showAnimationInfo)("hideAnimationInfo", hideAnimationInfo);
  fields("collectPacketEffectHandler", collectPacketEffectHandler);
}

void PacketBar::OnCreate() {
  BigLevelController::OnPacketBought.Subscribe(this, &PacketBar::BigLevelController_OnPacketBought);
  PacketUIAnimation::OnEndMove.Subscribe(this, &PacketBar::PacketUIAnimation_OnEndMove);
  beginXPosition = rectTransform->AnchoredPosition().x;
  *latest = this;
  *currentPacketRect = packetRectTransform;
}

void PacketBar::OnDestroy() { tween::Kill(this); }

// With a begin x of 100 and an offset of 300 the bar shows at -200: at rest the shift is -300, at
// x -50 it is -150, and once the bar is in it is 0.
float PacketBar::ShowShift() const {
  return beginXPosition - xOffset - rectTransform->AnchoredPosition().x;
}

Vec3 PacketBar::PacketPosition() {
  const Ref<PacketBar> bar = *latest;
  if (!bar || !bar->packetRectTransform) return {};
  // Computed from where the bar is now, so that a bar on its way in or out still gives the
  // point where its icon comes to rest.
  const Ref<SceneObject> parent = bar->rectTransform->object->Parent();
  // Subtracting the parent's position leaves a pure displacement, with the parent's rotation and
  // scale applied but not its place.
  const Vec3 shift = parent ? parent->ToWorld(Vec3(bar->ShowShift(), 0, 0)) - parent->Position()
                            : Vec3(bar->ShowShift(), 0, 0);
  return bar->packetRectTransform->object->Position() + shift;
}

void PacketBar::Show() {
  object->SetActive(true);
  tween::Kill(this);
  showAnimationInfo.Setup(
      tween::AnchorMoveX(rectTransform, beginXPosition - xOffset, showAnimationInfo.duration),
      this);
}

void PacketBar::Hide(bool isImmediately, Action callback) {
  tween::Kill(this);
  // Forgotten as the slide starts, not when it ends, so a purchase while the bar is leaving goes
  // straight to ShowBought.
  currentBigLevelIndex = -1;
  const Tween slide =
      hideAnimationInfo
          .Setup(tween::AnchorMoveX(rectTransform, beginXPosition, hideAnimationInfo.duration),
                 this)
          .OnComplete(std::move(callback));
  if (isImmediately) slide.Complete();
}

void PacketBar::ShowCount() {
  // With 5 packets held and 2 still flying the text reads 3.
  packetCountText->text = std::to_string(currentPacketCount - notFlyedPacketCount);
}

void PacketBar::BigLevelController_OnPacketBought(int bigLevelIndex) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Purchases made outside the shop leave both the bar and its counters alone.
  if (!windows || !windows->IsWindowActive(WindowType::ShopScreen)) return;
  if (currentBigLevelIndex != -1 && currentBigLevelIndex != bigLevelIndex) {
    // The other big level's packet on its way is gone with the purchase: it counts as arrived.
    --notFlyedPacketCount;
    ShowCount();
    Hide(false, {this, [this, bigLevelIndex] { ShowBought(bigLevelIndex); }});
    return;
  }
  ShowBought(bigLevelIndex);
}

void PacketBar::ShowBought(int bigLevelIndex) {
  currentBigLevelIndex = bigLevelIndex;
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list || bigLevelIndex < 0 ||
      bigLevelIndex >= static_cast<int>(list->BigLevelsSettings().size())) {
    return;
  }
  const BigLevelSettings& settings = list->BigLevelsSettings()[static_cast<size_t>(bigLevelIndex)];
  packetImage->sprite = settings.packetSprite;
  currentPacketCount = BigLevelStorage::SavedInfoByKey(settings.bigLevelKey).BoughtPacketsCount();
  // The stored count already includes the new packet, so it is taken off again until it lands: a
  // third packet reads 2 at first, then 3.
  ++notFlyedPacketCount;
  ShowCount();
  // Has to come before the wait is queued, because Show kills the tweens of this bar. That same
  // kill restarts the wait when the same big level's packet is bought again.
  Show();
  // The wait runs from the start of the slide, so the slide's own duration is added to the time
  // the bar stays in.
  Sequence(this)
      .AppendInterval(showDurationAfterCollect + showAnimationInfo.duration)
      .AppendCallback({this, [this] { Hide(false); }});
}

void PacketBar::PacketUIAnimation_OnEndMove() {
  --notFlyedPacketCount;
  ShowCount();
  if (collectPacketEffectHandler) collectPacketEffectHandler->PlayEffect();
}

}  // namespace toyshelf
