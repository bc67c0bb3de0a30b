#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/app.h"

namespace CLI {
class App;
}

namespace toyshelf {

/// How the game was asked to start: the flags that the game and its playtest share.
struct LaunchOptions {
  Vec2 size{540, 960};  ///< Pixels.
  std::filesystem::path saveFolder = DefaultSaveFolder();
  uint64_t seed = 0;  ///< 0 takes one from the clock.
  bool isDeveloper = false;
  /// Settings read over the shipped publisher's; none keeps those.
  std::filesystem::path publisherFile;

  /// The user's data folder for the game.
  static std::filesystem::path DefaultSaveFolder();

  /// Adds --size, --save, --seed and --publisher to `cli`.
  void AddFlags(CLI::App& cli);
  /// Throws `AssetError` for a publisher file that is broken.
  AppSetup Setup() const;
};

/// Reads the command line into `cli`'s options. Help, or a mistake, which it names in one line,
/// give the code to exit with.
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv);

/// Reads "540x960". Throws `std::invalid_argument` for anything else.
Vec2 ParseSize(const std::string& text);

}  // namespace toyshelf
