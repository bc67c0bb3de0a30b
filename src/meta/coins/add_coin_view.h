#pragma once

#include "engine/core/app_local.h"
#include "ui/windows/panel_base.h"

namespace toyshelf {

class Button;

/// The small panel that tells the player that coins were added, after a video that the platform
/// reports as played again. It sits hidden over the windows until it is shown.
class AddCoinView final : public PanelBase {
 public:
  void Describe(Fields& fields) override;

  /// The view made last, or none.
  static Ref<AddCoinView> Instance() { return *instance; }
  static bool IsShowing() { return *isViewShowing; }

  void Show() override;
  void Close();

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Button> exitBtn;

  static inline AppLocal<Ref<AddCoinView>> instance;
  static inline AppLocal<bool> isViewShowing;
};

}  // namespace toyshelf
