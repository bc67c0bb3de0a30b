#include "services/add_coin_ads_window.h"

#include "engine/core/time.h"
#include "engine/host/publisher.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "meta/coins/coin_animation_info.h"
#include "services/velnor_controller.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/splash/splash_screen.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(AddCoinAdsWindow);

void AddCoinAdsWindow::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("iconAds", iconAds)("buttonAds", buttonAds)("btn_close", btn_close);
}

void AddCoinAdsWindow::OnCreate() {
  // The video is asked of the platform itself: no front-end events, no channel rule.
  const Ref<Button> adsButton = buttonAds->Get<Button>();
  adsButton->OnClick = {};
  adsButton->OnClick.Subscribe(this, [this] {
    Publisher::Current().ShowRewarded(kPlacement, {this, &AddCoinAdsWindow::Ads_OnEnd});
  });
  btn_close->Get<Button>()->OnClick.Subscribe(this, &AddCoinAdsWindow::Close);
}

void AddCoinAdsWindow::OnUpdate() {
  if (IsShowing()) return;
  timerCount += Time::Delta();
  if (timerCount < static_cast<float>(*ZavuAdsManager::zdcpTime)) return;
  timerCount = 0;
  if (ZavuAdsManager::IsRewardedAvailable(kPlacement)) Show();
}

void AddCoinAdsWindow::Show() {
  PanelBase::Show();
  ZavuPushItem::HideCurrentZavuPushItem();
  // The ad mark shows while the platform's "vlogo" answer allows it.
  if (iconAds) iconAds->SetActive(*SplashScreen::IsAudioShowAds);
  SetButtonsShown(false);
  tween::After(kInterstitialDelay,
               {this, [] { VelnorController::ShowInterstitial(ZavuAdsManager::activity_win); }})
      .SetUnscaled()
      .SetId(this);
  tween::After(kButtonsDelay, {this, [this] { SetButtonsShown(true); }}).SetUnscaled().SetId(this);
}

void AddCoinAdsWindow::Close() {
  PanelBase::Hide();
  ZavuPushItem::ShowCurrentZavuPushItem();
}

void AddCoinAdsWindow::Ads_OnEnd(AdEnd end) {
  // A video that failed leaves the offer up for another try.
  if (end.result != AdResult::Success) return;
  // The coins fly from the pop-up itself into the coin bar.
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    windows->StartCoinAnimation(object->Position(), kCoins, {}, true);
  }
  Close();
}

void AddCoinAdsWindow::SetButtonsShown(bool isShown) {
  buttonAds->SetActive(isShown);
  btn_close->SetActive(isShown);
}

}  // namespace toyshelf
