#pragma once

#include "engine/core/app_local.h"
#include "ui/windows/panel_base.h"

namespace toyshelf {

class Button;

/// The game's own panel for the back key: leave the game or play on. It also keeps the saved
/// markers of a level reward that was shown but never claimed, paid at the next start, and of a
/// replayed location whose record is to be cleared.
class ExitView final : public PanelBase {
 public:
  static constexpr const char* needToClearSavedInfo = "needToClearSavedInfo";
  static constexpr const char* needToAddCoinIfExitWithoutClickClaim =
      "needToAddCoinIfExitWithoutClickClaim";
  static constexpr const char* coinNumIfExitWithoutClickClaim = "coinNumIfExitWithoutClickClaim";

  /// While the panel is up, the mechanics, the chest room and the shelves ignore input.
  static inline AppLocal<bool> IsShowing{false};

  void Describe(Fields& fields) override;

  void Show() override;
  void Close();

  static bool NeedToClearSavedInfo();
  static void SetNeedToClearSavedInfo(bool isNeeded);
  static bool NeedToAddCoinIfExitWithoutClickClaim();
  /// Clearing it also forgets the coins.
  static void SetNeedToAddCoinIfExitWithoutClickClaim(bool isNeeded);
  static int CoinNumIfExitWithoutClickClaim();
  static void SetCoinNumIfExitWithoutClickClaim(int coins);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Exit();

  Ref<Button> exitBtn;
  Ref<Button> cancelBtn;
  Ref<Button> closeBtn;

  /// The time scale to go back to when the panel closes.
  static inline AppLocal<float> tmpTimeScale{1};
};

}  // namespace toyshelf
