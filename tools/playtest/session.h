#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/launch.h"
#include "engine/host/app.h"

namespace toyshelf::playtest {

/// The real game run headless at a fixed step, as fast as it can go. It draws only when a picture
/// is asked for, and acts only as a player can: by pointer and keys.
class Session {
 public:
  static constexpr float kStep = 1.0f / 60;

  explicit Session(LaunchOptions options);
  ~Session();

  /// Launches the app on `scene`, or on the first scene; a running one is ended first. A developer
  /// run has the developer keys and switches on, as `--dev` does.
  void Launch(const std::string& scene = {}, bool isDeveloper = false);
  void Step(int frames = 1);
  void Run(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
  /// One frame that took `seconds`, however long.
  void StepOnce(float seconds);

  /// Draws the present frame and waits for it.
  void Draw();
  /// Draws the present frame and writes it as a PNG.
  void Shot(const std::filesystem::path& file);

  /// Sets the game's date `by` later, now and at every later launch, as a player who moves the
  /// device's clock on.
  void MoveClock(std::chrono::seconds by);

  int Frames() const { return frames; }
  const LaunchOptions& Options() const { return options; }
  /// The longest frame since the last launch, in milliseconds, leaving out the launch's first.
  double SlowestStepMs() const { return slowestStepMs; }

 private:
  void TimedStep(float seconds);

  LaunchOptions options;
  std::unique_ptr<App> app;
  int frames = 0;
  int framesSinceLaunch = 0;
  double slowestStepMs = 0;
  std::chrono::seconds clockOffset{0};
};

/// A folder made for one run and removed after it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

/// The process's resident memory at its highest so far, in megabytes, the software renderer's
/// included.
double PeakResidentMegabytes();

/// The closing line of every verb: `extra` is a JSON object whose fields go after the usual ones.
std::string Summary(const Session& session, const std::string& extra = "{}");

}  // namespace toyshelf::playtest
