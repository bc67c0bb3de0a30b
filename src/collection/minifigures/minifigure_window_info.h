#pragma once

#include "ui/windows/base_window_info.h"

namespace toyshelf {

/// What the minifigure window shows of the current series.
struct MinifigureWindowInfo : BaseWindowInfo {
  /// A figure of the series is not built yet.
  bool isMinifiguresAvailable = false;
  /// A figure is built.
  bool isCollectionAvailable = false;
  /// A figure's packet is bought and not built.
  bool isPacketBought = false;
  bool hasEnoughCoins = false;
  int price = 0;         ///< Coins for the next packet.
  int seriesNumber = 1;  ///< From 1.
};

/// Which promotion the minifigure popup makes.
struct MinifigurePiarPopupWindowInfo : BaseWindowInfo {
  bool isNewSeriesPiarPopup = false;
};

}  // namespace toyshelf
