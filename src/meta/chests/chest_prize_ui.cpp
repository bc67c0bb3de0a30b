/*
 * Fills the pop-up for one prize and runs its timing. SetUp has to come before Show, because the
 * callback that Show delays reads the stored prize to decide whether coins fly. A coin prize hides
 * itself when its last batch has left, while a packet prize stays up until its owner calls Hide.
 * The delays are tied to this component, and OnDestroy kills them.
 */
#include "meta/chests/chest_prize_ui.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/coins/coin_animation_info.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ChestPrizeUi);

void ChestPrizeUi::Describe(Fields& fields) {
  fields("packetPrizeGameObject", packetPrizeGameObject)("packetPrizeImage", packetPrizeImage);
  fields("packetPrizeRectTransform", packetPrizeRectTransform);
  fields("packetCountText", packetCountText)("coinPrizeGameObject", coinPrizeGameObject);
  fields("coinTransform", coinTransform)("coinCountText", coinCountText);
  fields("showHideAnimations", showHideAnimations)("rectTransform", rectTransform);
  fields("delayBeforeShow", delayBeforeShow)("delayToStartCoinFly", delayToStartCoinFly);
  fields("regularEffectGameObject", regularEffectGameObject);
  fields("bestEffectGameObject", bestEffectGameObject);
}

void ChestPrizeUi::OnDestroy() { tween::Kill(this); }

void ChestPrizeUi::SetUp(const ChestPrizeInfo& chestPrizeInfo) {
  currentChestPrizeInfo = chestPrizeInfo;
  const bool isPacket = chestPrizeInfo.isPacket;
  if (packetPrizeGameObject) packetPrizeGameObject->SetActive(isPacket);
  if (coinPrizeGameObject) coinPrizeGameObject->SetActive(!isPacket);
  if (isPacket) {
    if (packetPrizeImage && chestPrizeInfo.packetSprite) {
      packetPrizeImage->sprite = chestPrizeInfo.packetSprite;
    }
    if (packetCountText) {
      // A single packet shows no count: an amount of 1 gives an empty text, 3 gives "x3".
      packetCountText->text =
          chestPrizeInfo.prizeAmount > 1 ? "x" + std::to_string(chestPrizeInfo.prizeAmount) : "";
    }
  } else {
    shownCoins = chestPrizeInfo.prizeAmount;
    if (coinCountText) coinCountText->text = std::to_string(shownCoins);
  }
  if (regularEffectGameObject) regularEffectGameObject->SetActive(!isPacket);
  if (bestEffectGameObject) bestEffectGameObject->SetActive(isPacket);
}

void ChestPrizeUi::Show(float x, float y) {
  rectTransform->SetAnchoredPosition({x, y});
  // The two delays add up for coins: with 0.5 s before showing and 0.2 s before flying, the first
  // coins can leave 0.7 s after this call.
  Sequence(this)
      .AppendInterval(delayBeforeShow)
      .AppendCallback({this, [this] {
                         BaseAnimationExtensions::Show(showHideAnimations);
                         if (!currentChestPrizeInfo.isPacket) MoveCoinsToBar();
                       }});
}

void ChestPrizeUi::MoveCoinsToBar() {
  tween::After(delayToStartCoinFly, this, [this] {
    CoinAnimationCallbacks callbacks;
    // Runs as each batch leaves, not as it lands. A prize of 30 in batches of 10 would read 20,
    // 10, 0, and the pop-up hides at 0.
    callbacks.onStartFly = {this, [this](int batch) {
                              shownCoins -= batch;
                              if (coinCountText) coinCountText->text = std::to_string(shownCoins);
                              if (shownCoins > 0) return;
                              if (coinPrizeGameObject) coinPrizeGameObject->SetActive(false);
                              Hide();
                            }};
    const Vec3 from = (coinTransform ? coinTransform : object)->Position();
    WindowManager::Instance()->StartCoinAnimation(from, currentChestPrizeInfo.prizeAmount,
                                                  std::move(callbacks), true);
  });
}

void ChestPrizeUi::Hide() {
  // Set before the event, since ChestWindow's handler asks IsHidden of this very pop-up.
  isHidden = true;
  const Ref<ChestPrizeUi> self = this;
  OnHided();
  // A listener may have destroyed this pop-up during the event, so the reference is tested before
  // any member is read again.
  if (self) BaseAnimationExtensions::Hide(showHideAnimations, false);
}

}  // namespace toyshelf
