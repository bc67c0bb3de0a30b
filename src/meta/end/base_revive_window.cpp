/*
 * Runs the countdown in which the player may revive a failed level by watching a video. Show fills
 * in the percent and starts the timer, while OnEnable brings the restart button in late. The
 * window closes through Restart, from the button or the timer's end, or through Continue after a
 * successful video. The delayed button and the timer carry the window as their id, so one kill
 * stops both.
 */
#include "meta/end/base_revive_window.h"

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "services/velnor_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseReviveWindow);

void BaseReviveWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("restartButton", restartButton)("continueButton", continueButton);
  fields("continueCircleButton", continueCircleButton)("restartText", restartText);
  fields("percentText", percentText)("timerText", timerText)("restartTextAlfa", restartTextAlfa);
  fields("timerImage", timerImage)("timerShadowImage", timerShadowImage)("timerTime", timerTime);
}

void BaseReviveWindow::OnStart() {
  // The restart and continue buttons must be assigned; only the round one is optional.
  restartButton->OnClick.Subscribe(this, &BaseReviveWindow::Restart);
  continueButton->OnClick.Subscribe(this, &BaseReviveWindow::Continue);
  if (continueCircleButton) {
    continueCircleButton->OnClick.Subscribe(this, &BaseReviveWindow::Continue);
  }
}

void BaseReviveWindow::OnEnable() {
  // Each enable locks the restart button again, so the player sees the offer of a video before the
  // way out.
  restartButton->isInteractable = false;
  Sequence(this)
      .AppendInterval(kRestartDelay)
      .AppendCallback({this, [this] {
                         restartButton->isInteractable = true;
                         restartButton->object->SetActive(true);
                         if (restartText)
                           tween::Fade(restartText, restartTextAlfa, kRestartFade).SetId(this);
                       }});
}

void BaseReviveWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  // With any other kind of info the percent text stays as it is, but the timer still runs.
  if (const auto info = std::dynamic_pointer_cast<ReviveWindowInfo>(currentWindowInfo)) {
    if (percentText) {
      std::string text = percentText->text;
      const size_t at = text.find("{0}");
      if (at != std::string::npos) {
        // The percent is cut, not rounded: 0.756 gives 75.
        text.replace(at, 3, std::to_string(static_cast<int>(info->percent * 100)));
      }
      percentText->text = text;
    }
  }
  // The value falls evenly from 1 to 0 and drives both the images' fill and the seconds. The
  // seconds are cut to a whole number, so halfway through 5 seconds the text reads 2, and it reads
  // 0 for the whole last second.
  tween::Value(this, 1, 0, timerTime,
               [this](float value) {
                 for (const Ref<Image>& image : {timerImage, timerShadowImage}) {
                   if (image) image->fillAmount = value;
                 }
                 if (timerText)
                   timerText->text = std::to_string(static_cast<int>(timerTime * value));
               })
      .SetEase(Ease::Linear)
      .SetUnscaled()
      .SetId(this)
      .OnComplete({this, [this] { Restart(); }});
}

void BaseReviveWindow::Restart() {
  OnRestart();
  Hide({}, true);
}

void BaseReviveWindow::Continue() {
  VelnorController::ShowRewarded(kRevivePlace, {this, [this](bool isSuccess) {
                                                  // An unsuccessful video leaves the window open, and
                                                  // the player can still choose either button.
                                                  if (!isSuccess) return;
                                                  // Stops the countdown before anything else, since
                                                  // its end would call Restart on a level that has
                                                  // just been revived.
                                                  tween::Kill(this);
                                                  OnReborn();
                                                  continueButton->isInteractable = false;
                                                  if (continueCircleButton) {
                                                    continueCircleButton->isInteractable = false;
                                                  }
                                                  Hide({}, true);
                                                }});
}

}  // namespace toyshelf
