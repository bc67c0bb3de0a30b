/*
 * Keeps the coin text equal to the balance and animates the bar. The text follows
 * ProgressManager's event whether or not the bar is showing. Slides run under the id `this` and
 * bounces under `coinCollectedId`, so showing or hiding the bar does not cut a bounce short.
 */
#include "meta/coins/coin_bar.h"

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(CoinBar);

void CoinBar::Describe(Fields& fields) {
  fields("coinText", coinText)("coinTransform", coinTransform)("endScale", endScale);
  fields("bounceAnimationInfo", bounceAnimationInfo);
  fields("bounceHideAnimationInfo", bounceHideAnimationInfo);
  fields("showAnimationInfo", showAnimationInfo);
  fields("rectTransform", rectTransform)("coinRectTransform", coinRectTransform);
  fields("xOffset", xOffset);
}

void CoinBar::OnCreate() {
  ProgressManager::OnCoinsCountChanged.Subscribe(this,
                                                 &CoinBar::ProgressManager_OnCoinsCountChanged);
  // The event reports changes, so the balance at creation is fetched here once.
  ProgressManager_OnCoinsCountChanged(ProgressManager::CoinsCount());
  // This is the hidden position and must be read before any slide moves the bar.
  beginXPosition = rectTransform->AnchoredPosition().x;
}

void CoinBar::OnDestroy() {
  tween::Kill(this);
  tween::Kill(coinCollectedId);
}

void CoinBar::ProgressManager_OnCoinsCountChanged(int coins) {
  coinText->text = std::to_string(coins);
}

Vec3 CoinBar::CoinPosition() const { return coinTransform->Position(); }

Vec3 CoinBar::CoinScreenPosition() const {
  // The icon's own rectangle on the screen: anchored positions alone are canvas units, and miss
  // the icon as soon as the canvas is scaled or the bar hangs anywhere but at a corner.
  const Rect onScreen = coinRectTransform->ScreenRect();
  return Vec3(onScreen.Center(), 0);
}

void CoinBar::Show() {
  object->SetActive(true);
  tween::Kill(this);
  // Starts from wherever the bar stands, even halfway out. A resting x of 120 and an offset of 150
  // bring it to -30.
  tween::AnchorMoveX(rectTransform, beginXPosition - xOffset, showAnimationInfo.duration)
      .SetEase(showAnimationInfo.curve)
      .SetId(this);
}

void CoinBar::Hide(bool isImmediately) {
  tween::Kill(this);
  const Tween slide = tween::AnchorMoveX(rectTransform, beginXPosition, showAnimationInfo.duration)
                          .SetEase(showAnimationInfo.curve)
                          .SetId(this);
  // Jumps to the end of the slide, so the bar is hidden without any visible movement.
  if (isImmediately) slide.Complete();
}

void CoinBar::CoinCollected() {
  // Both halves of a bounce share this id, so a coin arriving during either half stops it and
  // grows the bar from its current scale. Quick arrivals therefore do not stack up.
  tween::Kill(coinCollectedId);
  const Ref<SceneObject> bar = object;
  const AnimationInfo back = bounceHideAnimationInfo;
  const AnyRef id = coinCollectedId;
  tween::Scale(object, endScale, bounceAnimationInfo.duration)
      .SetEase(bounceAnimationInfo.curve)
      .SetId(coinCollectedId)
      .OnComplete({this, [bar, back, id] {
                     // Returns to scale 1 and not to the scale the bounce began at, which may have
                     // been partway through an earlier one.
                     tween::Scale(bar, 1, back.duration).SetEase(back.curve).SetId(id);
                   }});
}

}  // namespace toyshelf
