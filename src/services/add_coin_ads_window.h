#pragma once

#include "ui/windows/panel_base.h"

namespace toyshelf {

struct AdEnd;

/// The pop-up of the game scene that offers coins for a video. Every `zdcpTime` seconds of play
/// it comes up, when the video of "shop_mfzs" is ready then; its timer stands still while it is
/// up. Its buttons appear a moment after it opens, so that a tap meant for the game misses them.
class AddCoinAdsWindow final : public PanelBase {
 public:
  static constexpr const char* kPlacement = "shop_mfzs";
  /// What a watched video pays, flown into the coin bar.
  static constexpr int kCoins = 20;
  /// Unscaled seconds after opening.
  static constexpr float kInterstitialDelay = 1.25f;
  static constexpr float kButtonsDelay = 1.5f;

  void Describe(Fields& fields) override;

  void Show() override;
  void Close();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Ads_OnEnd(AdEnd end);
  void SetButtonsShown(bool isShown);

  Ref<SceneObject> iconAds;
  Ref<SceneObject> buttonAds;
  Ref<SceneObject> btn_close;
  float timerCount = 0;
};

}  // namespace toyshelf
