#pragma once

#include "engine/core/app_local.h"
#include "ui/windows/panel_base.h"

namespace toyshelf {

class Button;

/// The small panel after each part but the last: it asks for an interstitial and offers a button
/// that closes it, which comes only after a moment so that a tap meant for the model misses it.
/// It sits in the game scene, for the HUD has gone by the time it shows.
class CompleteLvlWindow final : public PanelBase {
 public:
  /// Unscaled seconds after the show.
  static constexpr float kInterstitialDelay = 1.25f;
  static constexpr float kButtonDelay = 1.5f;

  void Describe(Fields& fields) override;
  void Show() override;

  /// The panel made last.
  static Ref<CompleteLvlWindow> Instance() { return *instance; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Button> button;

  static inline AppLocal<Ref<CompleteLvlWindow>> instance;
};

}  // namespace toyshelf
