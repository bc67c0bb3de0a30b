#include "meta/end/base_bonus_window.h"

#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseBonusBaseEndWindow);

void BaseBonusBaseEndWindow::ClaimButton_OnClick() {
  if (isClaimed) return;
  isClaimed = true;
  BaseEndLevelWindow::ClaimButton_OnClick();
  // Left with only the base's claim, a bonus level would never end.
  StartCoinsAnimations({this, [this] { ClaimAll(); }});
}

}  // namespace toyshelf
