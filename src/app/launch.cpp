/*
 * Turns the command line into the setup that the app starts from. AddFlags binds flags to the
 * fields of a LaunchOptions, ParseCommandLine fills them, and Setup builds an AppSetup from the
 * result, so they run in that order. The parser writes through references, so the options must
 * stay in place until parsing is over.
 */
#include "app/launch.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/start_hooks.h"
#include "engine/core/log.h"
#include "engine/host/desktop_publisher.h"

namespace toyshelf {

std::filesystem::path LaunchOptions::DefaultSaveFolder() {
  // An empty variable counts as an unset one and falls through to the next choice; the last one is
  // relative to the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "toyshelf";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "toyshelf";
  }
  return "toyshelf-save";
}

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp& help) {
    // Help is itself a kind of ParseError, so it must be caught first; its exit code is 0.
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    Notify(error.what());
    return 2;
  }
}

Vec2 ParseSize(const std::string& text) {
  const auto cross = text.find('x');
  const auto Read = [&](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must be used up: "960px" stops at the p and gives 0, which the range check
    // refuses.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
  };
  const std::string_view all = text;
  const int width = cross == std::string::npos ? 0 : Read(all.substr(0, cross));
  const int height = cross == std::string::npos ? 0 : Read(all.substr(cross + 1));
  if (width < 64 || height < 64 || width > 8192 || height > 8192) {
    throw std::invalid_argument("a size is two numbers from 64 to 8192 such as 540x960, not '" +
                                text + "'");
  }
  return {width, height};
}

void LaunchOptions::AddFlags(CLI::App& cli) {
  cli.add_option_function<std::string>(
         "--size",
         [this](const std::string& text) {
           try {
             size = ParseSize(text);
           } catch (const std::invalid_argument& wrong) {
             // ParseCommandLine catches only the parser's own errors, so the message has to change
             // type here.
             throw CLI::ValidationError("--size", wrong.what());
           }
         },
         "Window size in pixels, such as 540x960")
      ->type_name("WxH");
  cli.add_option("--save", saveFolder, "Folder of save.db")->type_name("DIR");
  cli.add_option("--seed", seed, "Seed of the random numbers, for a run that repeats")
      ->type_name("N");
  cli.add_option("--publisher", publisherFile, "Settings of the desktop publisher")
      ->type_name("FILE");
}

AppSetup LaunchOptions::Setup() const {
  AppSetup setup;
  setup.screenSize = size;
  setup.saveFolder = saveFolder;
  setup.isDeveloper = isDeveloper;
  setup.startHooks = StartHooks();
  // Since 0 means that no seed was given, "--seed 0" takes the clock too.
  setup.seed =
      seed != 0
          ? seed
          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  if (!publisherFile.empty()) {
    const DesktopPublisherSettings settings = DesktopPublisherSettings::FromFile(publisherFile);
    // The settings are captured by value because the function outlives this block.
    setup.publisher = [settings] { return std::make_unique<DesktopPublisher>(settings); };
  }
  return setup;
}

}  // namespace toyshelf
