#pragma once

#include "meta/end/base_end_level_window.h"

namespace toyshelf {

/// The end window of a won bonus level: its claim pays the reward by the coin fly, then closes
/// the level as the win window's does.
class BaseBonusBaseEndWindow final : public BaseEndLevelWindow {
 protected:
  void ClaimButton_OnClick() override;

 private:
  bool isClaimed = false;
};

}  // namespace toyshelf
