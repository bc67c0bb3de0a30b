#pragma once

#include "ui/windows/base_window_info.h"

namespace toyshelf {

/// What an end-of-level window is opened with: the coins it pays when the player claims.
struct EndLevelInfo : BaseWindowInfo {
  int coinsCount = 0;
};

}  // namespace toyshelf
