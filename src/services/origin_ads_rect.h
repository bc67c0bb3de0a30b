#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class UiRect;

/// Hosts the platform's square native ad "load_msg": a square as large as its own rect allows,
/// laid in `realTrans`. Panels, the settings window and the rank bar show it.
class OriginAdsRect final : public Component {
 public:
  static constexpr const char* kPlacement = "load_msg";

  void Describe(Fields& fields) override;

  /// Squares the host to the shorter side of its own rect, in whole canvas units.
  void Init();
  void ShowAds();
  static void HideAds();

 private:
  void OnStart() override;
  void OnDisable() override { HideAds(); }
  void OnUpdate() override;

  /// Where the ad goes.
  Ref<UiRect> realTrans;
  Ref<UiRect> rectTrans;
  bool isInitialized = false;
};

}  // namespace toyshelf
