/*
 * Presents a won packet and reports whether the player wants to build it now or later. Show fits
 * the texts, pictures and group to the prize and remembers its kind, which the answer passes on.
 * An answer fires OnButtonClicked first and then starts Hide, whose last animation step fires
 * OnHidden, so listeners get the choice before the panel is gone.
 */
#include "meta/packets/win_packet_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/chests/chest_prize_info.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(WinPacketUi);

void WinPacketUi::Describe(Fields& fields) {
  fields("bigLevelText", bigLevelText)("minifigureText", minifigureText);
  fields("showHideAnimations", showHideAnimations);
  fields("buildButton", buildButton)("laterButton", laterButton);
  fields("onePackGroup", onePackGroup)("twoPackGroup", twoPackGroup);
  fields("packetRenders", packetRenders)("scaleForSmallPacket", scaleForSmallPacket);
}

void WinPacketUi::OnCreate() {
  const auto answer = [this](bool isNeedBuild) {
    // One answer: a second tap while it hides would close the room twice.
    if (isClicked) return;
    // Nothing sets this back, so one instance takes one answer in its life. It is set before the
    // event, so a listener that triggers a tap cannot answer again.
    isClicked = true;
    OnButtonClicked(isNeedBuild, packetType);
    Hide();
  };
  buildButton->OnClick.Subscribe(this, [answer] { answer(true); });
  laterButton->OnClick.Subscribe(this, [answer] { answer(false); });
}

void WinPacketUi::Show(const ChestPrizeInfo& chestPrizeInfo) {
  BaseAnimationExtensions::Show(showHideAnimations);
  const bool isMinifigure = chestPrizeInfo.packetType == PacketType::Minifigure;
  if (minifigureText) minifigureText->SetEnabled(isMinifigure);
  if (bigLevelText) bigLevelText->SetEnabled(chestPrizeInfo.packetType == PacketType::BigLevel);
  for (const Ref<Image>& packet : packetRenders) {
    if (!packet) continue;
    // Without a prize sprite the authored picture stays.
    if (chestPrizeInfo.packetSprite) packet->sprite = chestPrizeInfo.packetSprite;
    if (isMinifigure) packet->object->SetLocalScale(scaleForSmallPacket);
  }
  // Any amount other than 2 shows the single group, so 3 looks like 1.
  const bool isTwo = chestPrizeInfo.prizeAmount == 2;
  if (twoPackGroup) twoPackGroup->SetActive(isTwo);
  if (onePackGroup) onePackGroup->SetActive(!isTwo);
  packetType = chestPrizeInfo.packetType;
}

void WinPacketUi::Hide() {
  BaseAnimationExtensions::Hide(showHideAnimations, false, {this, [this] { OnHidden(); }});
}

}  // namespace toyshelf
