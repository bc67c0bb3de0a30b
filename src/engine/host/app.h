#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace toyshelf {

class Publisher;

/// Everything from outside that a run depends on.
struct AppSetup {
  std::vector<std::filesystem::path> assetFolders = AssetFiles::DefaultFolders();
  uint64_t seed = 1;
  /// Without one, the machine's date.
  std::function<DateTime()> calendar;
  /// In pixels. A window that is resized changes it.
  Vec2 screenSize{540, 960};
  /// Where save.db lives. Without one, the store lives in memory and is gone with the app.
  std::filesystem::path saveFolder;
  /// Turns on the developer keys and switches.
  bool isDeveloper = false;
  /// Makes the running app's publisher. Without one, a desktop publisher set up by publisher.yaml.
  std::function<std::unique_ptr<Publisher>()> publisher;
  /// Run once, after the objects of the first scene exist and before their first update.
  std::vector<std::function<void()>> startHooks;
};

/// One run of the engine, from launch to quit. A process has one at a time, and each starts fresh.
class App {
 public:
  explicit App(AppSetup setup = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  /// Makes the objects of the first scene now. Throws `AssetError` when it is broken or missing.
  void Open(const std::string& scene);
  /// Runs one frame of that many seconds.
  void Step(float seconds);

 private:
  std::vector<std::function<void()>> startHooks;
};

}  // namespace toyshelf
