/*
 * Flies a packet picture from a shop row to the packet bar's icon, announces the landing and
 * shrinks the picture away. SetUp has to come first, as it gives the picture its sprite, its start
 * pose and the big level it belongs to; MoveToBar then runs move, turn and resize together, and
 * the resize's completion starts Collect. Until the landing, a purchase for another big level
 * destroys the object.
 */
#include "meta/packets/packet_ui_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/packets/packet_bar.h"

namespace toyshelf {

REGISTER_COMPONENT(PacketUIAnimation);

void PacketUIAnimation::Describe(Fields& fields) {
  fields("moveToBarAnimationInfo", moveToBarAnimationInfo)("collectAnimation", collectAnimation);
  fields("packetImage", packetImage)("rectTransform", rectTransform);
}

void PacketUIAnimation::OnCreate() {
  BigLevelController::OnPacketBought.Subscribe(
      this, &PacketUIAnimation::BigLevelController_OnPacketBought);
}

void PacketUIAnimation::OnDestroy() { tween::Kill(this); }

namespace {

/// The size of `rect` in the units of `inParentOf`'s parent, so that the two look the same size.
Vec2 SizeIn(const UiRect& rect, const SceneObject& inParentOf) {
  // A size of 100 at world scale 2 under a parent of scale 4 becomes 100 * 2 / 4 = 50. Only x is
  // read, so scales are taken as uniform, and a zero parent scale counts as 1.
  const Ref<SceneObject> parent = inParentOf.Parent();
  const float scale = parent ? parent->WorldScale().x : 1;
  return rect.Size() * (rect.object->WorldScale().x / (scale != 0 ? scale : 1));
}

}  // namespace

void PacketUIAnimation::SetUp(Sprite sprite, Ref<UiRect> neededRectTransform, int index) {
  packetImage->sprite = std::move(sprite);
  bigLevelIndex = index;
  // Anchored at a point, the size delta is the size.
  rectTransform->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rectTransform->SetSizeDelta(SizeIn(*neededRectTransform, *object));
  object->SetPosition(neededRectTransform->object->Position());
  object->SetRotation(neededRectTransform->object->Rotation());
}

void PacketUIAnimation::MoveToBar() {
  const Ref<UiRect> icon = PacketBar::PacketRectTransform();
  if (!icon) return;
  object->SetParent(icon->object);
  const float duration = moveToBarAnimationInfo.duration;
  // Read after the change of parent, since the local scale is relative to the icon. An icon 80
  // wide and a local scale of 0.5 give a target size of 160, which looks 80 wide.
  const float scale = object->LocalScale().x != 0 ? object->LocalScale().x : 1;
  // The target is where the icon comes to rest, as the bar may still be sliding in.
  moveToBarAnimationInfo.Setup(tween::Move(object, PacketBar::PacketPosition(), duration), this);
  moveToBarAnimationInfo.Setup(tween::Rotate(object, icon->object->EulerAngles(), duration), this);
  moveToBarAnimationInfo.Setup(tween::Resize(rectTransform, icon->Size() / scale, duration), this)
      .OnComplete({this, [this] {
                     OnEndMove();
                     // From here on the packet has been counted, so a purchase for another big
                     // level lets it finish shrinking.
                     isMovingEnded = true;
                     StartRoutine(Collect());
                   }});
}

Routine PacketUIAnimation::Collect() {
  // The scale at landing is kept as the base, so the curve's share does not compound from frame to
  // frame.
  const float scale = object->LocalScale().x;
  for (float waited = 0; collectAnimation.delay > 0 && waited < collectAnimation.delay;) {
    co_await NextFrame();
    waited += Time::Delta();
  }
  // The lower bound keeps the division below defined; a zero duration then ends after about one
  // frame.
  const float duration = std::max(collectAnimation.duration, 1e-4f);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / duration;
    object->SetLocalScale(collectAnimation.curve.Evaluate(std::min(t, 1.0f)) * scale);
  }
  // One more frame lets the curve's end value be seen before the object goes.
  co_await NextFrame();
  Destroy(object);
}

void PacketUIAnimation::BigLevelController_OnPacketBought(int index) {
  // The bar has gone over to the other big level and counted this one as arrived.
  if (index != bigLevelIndex && !isMovingEnded) Destroy(object);
}

}  // namespace toyshelf
