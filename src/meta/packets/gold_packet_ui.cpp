/*
 * Shows an offer with an accept and a decline button and passes either tap on through
 * OnButtonClicked. Show plays the panel's animations, spawns the separate helper object and puts
 * the current push item away; Hide brings the push item back and tells the helper to hide. A tap
 * only fires the event, so closing the panel after an answer is up to the listener.
 */
#include "meta/packets/gold_packet_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/model/object_part.h"
#include "meta/packets/gold_packet_ui_helper.h"
#include "services/zavu_push_item.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(GoldPacketUi);

void GoldPacketUi::Describe(Fields& fields) {
  fields("goldPacketUiHelperPrefab", goldPacketUiHelperPrefab);
  fields("showHideAnimations", showHideAnimations)("closeAnimation", closeAnimation);
  fields("acceptButton", acceptButton)("declineButton", declineButton);
  fields("upText", upText)("upTextShadow", upTextShadow);
}

void GoldPacketUi::OnCreate() {
  acceptButton->OnClick.Subscribe(this, [this] { OnButtonClicked(true); });
  declineButton->OnClick.Subscribe(this, [this] { OnButtonClicked(false); });
}

void GoldPacketUi::OnDestroy() {
  // After Hide the helper no longer counts as shown and ends through its own hide animations, so
  // only one still on show is destroyed here.
  if (goldPacketUiHelper && goldPacketUiHelper->IsShown()) {
    toyshelf::Destroy(goldPacketUiHelper->object);
  }
}

void GoldPacketUi::Show() {
  BaseAnimationExtensions::Show(showHideAnimations);
  declineButton->isInteractable = false;
  closeAnimation->Show({this, [this] { declineButton->isInteractable = true; }});
  if (goldPacketUiHelperPrefab) {
    goldPacketUiHelper = Instantiate(goldPacketUiHelperPrefab);
    goldPacketUiHelper->Show();
  }
  if (Level::IsSortingLocation()) {
    // The text and its shadow have to carry the same string; either may be unset.
    for (const Ref<Text>& text : {upText, upTextShadow}) {
      if (text) text->text = GOLD_BOX_TEXT;
    }
  }
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) {
    audio->PlaySound(AudioClipPath::show_gold_packet);
  }
  ZavuPushItem::HideCurrentZavuPushItem();
}

void GoldPacketUi::Hide() {
  // Both buttons are locked first, so that no answer arrives while the panel animates out.
  acceptButton->isInteractable = false;
  declineButton->isInteractable = false;
  BaseAnimationExtensions::Hide(showHideAnimations, false);
  closeAnimation->Hide(false);
  if (goldPacketUiHelper) goldPacketUiHelper->Hide();
  ZavuPushItem::ShowCurrentZavuPushItem();
}

}  // namespace toyshelf
