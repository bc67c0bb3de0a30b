#pragma once

namespace toyshelf {

/// Whether this run was started for the game's developers (--dev). Developer switches, saved or
/// not, take effect only then; otherwise the game plays as shipped whatever the save holds.
struct DeveloperMode {
  static bool IsOn();
  /// For the app, once the `App` is made: each app starts with it off.
  static void Set(bool isOn);
};

}  // namespace toyshelf
