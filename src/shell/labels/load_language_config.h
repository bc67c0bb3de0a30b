#pragma once

#include <string>

namespace toyshelf {

class RemoteConfig;

/// The text table that the game's labels are filled from: the local configuration table that
/// ships with the game, read once as the splash starts loading. Until then, and when there is no
/// readable table, `config` knows no code and every lookup answers the code itself.
struct LoadLanguageConfig {
  /// The resource path of the table.
  static constexpr const char* kLocalPath = "texts/velnor_tamvelo_1.4.12.json";

  /// The running app's table.
  static RemoteConfig& config();
  /// Whether `initLocal` has run.
  static bool initialized();

  /// Reads the shipped table; without one the game runs on the codes.
  static void initLocal();
  /// Reads `text` as the table. A text that is empty or does not begin with "{" leaves `config`
  /// as it is; one that does not parse is logged and leaves it too.
  static void initLocal(const std::string& text);
};

}  // namespace toyshelf
