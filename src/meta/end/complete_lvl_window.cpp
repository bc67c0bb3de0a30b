/*
 * Shows a panel whose interstitial request and close button both arrive by delayed calls, timed
 * from Show.
 */
#include "meta/end/complete_lvl_window.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(CompleteLvlWindow);

void CompleteLvlWindow::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("button", button);
}

void CompleteLvlWindow::OnCreate() {
  PanelBase::OnCreate();
  *instance = this;
  // Drops any handlers already on the button, so that a tap only hides the panel.
  button->OnClick = {};
  button->OnClick.Subscribe(this, [this] { Hide(); });
}

// Cancels delayed calls still waiting, which would otherwise touch the panel after its end.
void CompleteLvlWindow::OnDestroy() { tween::Kill(this); }

void CompleteLvlWindow::Show() {
  PanelBase::Show();
  button->object->SetActive(false);
  // The request goes out a quarter of a second before the button appears, and both delays ignore
  // the time scale.
  tween::After(kInterstitialDelay, this, [] {
    VelnorController::ShowInterstitial(ZavuAdsManager::level_win);
  }).SetUnscaled();
  tween::After(kButtonDelay, this, [this] { button->object->SetActive(true); }).SetUnscaled();
}

}  // namespace toyshelf
