#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace toyshelf {

/// Every kind of window that the window manager opens. The numbers are fixed: saved state, the
/// developer window and the window list name windows by them.
enum class WindowType {
  MenuScreen = 0,
  GameScreen = 1,
  WinScreen = 2,
  LoseScreen = 3,
  RateUs = 4,
  DebugScreen = 5,
  BonusScreen = 6,
  ReviveScreen = 7,
  BigLevelScreen = 8,
  ChestScreen = 9,
  SettingsPopup = 10,
  AnimateBigLevelScreen = 11,
  ShopScreen = 15,
  BigLevelPiarScreen = 16,
  AnimateScreen = 17,
  MinifigureScreen = 18,
  MinifiguresPiarScreen = 19,
};

/// One row of the window list: the template that opens for a type of window.
struct WindowByType {
  /// A resource path such as "ui/windows/menu_screen"; an editor-style path with its folder
  /// prefix and file extension is taken as well.
  std::string windowPath;
  WindowType windowType = WindowType::MenuScreen;

  void Describe(Fields& fields) { fields("windowPath", windowPath)("windowType", windowType); }
};

}  // namespace toyshelf
