/*
 * Runs the rating popup: a tapped star sets the rating and brings in the rate button, which closes
 * the window and may open the store page. Star lighting and the later button's delay are tweens
 * under separate ids, since a tap cancels the former and must leave the latter running.
 */
#include "meta/settings/rate_us_window.h"

#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "ui/animation/base_animation.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(RateUsWindow);

void RateUsWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("laterButton", laterButton)("laterButtonAnimation", laterButtonAnimation);
  fields("rateButton", rateButton)("rateButtonAnimation", rateButtonAnimation);
  fields("starsButton", starsButton)("starsButtonAnimation", starsButtonAnimation);
  fields("delayBetweenStar", delayBetweenStar)("storeUrl", storeUrl);
}

void RateUsWindow::OnCreate() {
  for (int i = 0; i < static_cast<int>(starsButton.size()); ++i) {
    starsButton[i]->OnClick.Subscribe(this, [this, i] { ChangeStar(i); });
  }
  rateButton->OnClick.Subscribe(this, &RateUsWindow::Rate);
  // A player who taps through the window's arrival must not dismiss it unseen.
  laterButton->isInteractable = false;
  // Runs under its own id: ChangeStar kills the tweens of `this`, and an early star tap would
  // otherwise leave the later button disabled.
  Sequence(&laterButtonId)
      .AppendInterval(laterButtonAnimation->ShowTime())
      .AppendCallback({this, [this] { laterButton->isInteractable = true; }});
  laterButton->OnClick.Subscribe(this, [this] { Hide(nullptr, true); });
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    // Read before the bar is hidden, so that Hide brings it back only if it was up.
    isCoinBarShown = windows->IsCoinBarShown();
    windows->HideCoinBar(false);
  }
}

void RateUsWindow::ChangeStar(int number) {
  // Stars still waiting from the last tap would light over the new choice: on five stars and then
  // two, the third to fifth.
  tween::Kill(this);
  for (const Ref<BaseAnimation>& star : starsButtonAnimation) star->Hide(true);
  if (!isRateShow) {
    isRateShow = true;
    rateButtonAnimation->Show(nullptr);
  }
  currentRate = number + 1;
  for (int i = 0; i <= number && i < static_cast<int>(starsButtonAnimation.size()); ++i) {
    const Ref<BaseAnimation> star = starsButtonAnimation[i];
    // With a delay of 0.1 the first star lights after 0.1 s and the fifth after 0.5 s.
    Sequence(this)
        .AppendInterval(static_cast<float>(i + 1) * delayBetweenStar)
        .AppendCallback({this, [star] {
                           if (star) star->Show(nullptr);
                         }});
  }
}

void RateUsWindow::Rate() {
  Hide(nullptr, true);
  if (currentRate > 3) Device::OpenUrl(storeUrl);
}

void RateUsWindow::Hide(Action onComplete, bool isNeedDestroy) {
  laterButtonAnimation->Hide(false);
  rateButtonAnimation->Hide(false);
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  if (isCoinBarShown) {
    if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->ShowCoinBar();
  }
}

void RateUsWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  tween::Kill(this);
  // The later button's delay is not covered by the kill above, and its callback uses this window.
  tween::Kill(&laterButtonId);
}

}  // namespace toyshelf
