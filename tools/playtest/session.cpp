/*
 * Owns the running app and drives it frame by frame, with game time given by the caller and real
 * time measured beside it. Launch replaces the app, but the frame count and the moved date carry
 * over from one launch to the next. Graphics opens at the first picture, so a run without pictures
 * goes without it.
 */
#include "playtest/session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace toyshelf::playtest {
namespace {

// `field` includes its colon, so that the rest of the line starts with the number. "VmRSS: 204800
// kB" gives 204800 / 1024 = 200. Without the file or the field the answer is 0.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

/// The machine's date moved by `offset`.
std::function<DateTime()> OffsetCalendar(std::chrono::seconds offset) {
  // The offset is copied in, so a later change needs a new calendar, while the clock is read at
  // each call and the date runs on.
  return [offset] {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()) + offset;
  };
}

}  // namespace

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the real name over the X's, so it needs a string it can change.
  std::string pattern = (std::filesystem::temp_directory_path() / "toyshelf-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the save");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Session::Session(LaunchOptions options) : options(std::move(options)) {}

Session::~Session() = default;

void Session::Launch(const std::string& scene, bool isDeveloper) {
  // The old app ends before the new one is made; assigning alone would have both alive for a
  // while.
  app.reset();
  // A copy, so that a developer launch does not make the following ones developer runs too.
  LaunchOptions launch = options;
  launch.isDeveloper = launch.isDeveloper || isDeveloper;
  AppSetup setup = launch.Setup();
  if (clockOffset.count() != 0) setup.calendar = OffsetCalendar(clockOffset);
  app = std::make_unique<App>(std::move(setup));
  app->Open(scene.empty() ? Scenes::NameAt(0) : scene);
  framesSinceLaunch = 0;
  slowestStepMs = 0;
}

void Session::TimedStep(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  app->Step(seconds);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The count is 0 at the launch's first frame, which is thereby left out.
  if (framesSinceLaunch++ > 0) slowestStepMs = std::max(slowestStepMs, ms);
  ++frames;
}

void Session::MoveClock(std::chrono::seconds by) {
  // Moves add up: two of an hour make two hours. With no app running, the next Launch applies the
  // sum.
  clockOffset += by;
  if (app) Time::SetCalendar(OffsetCalendar(clockOffset));
}

void Session::Step(int count) {
  for (int i = 0; i < count; ++i) TimedStep(kStep);
}

void Session::StepOnce(float seconds) { TimedStep(seconds); }

void Session::Draw() {
  if (!Graphics::IsOpen()) Graphics::Open(options.size, false, "toyshelf-playtest");
  Graphics::DrawFrame();
}

void Session::Shot(const std::filesystem::path& file) {
  Draw();
  std::filesystem::create_directories(file.parent_path());
  if (!Graphics::ReadPixels().SavePng(file))
    throw std::runtime_error("cannot write " + file.string());
}

std::string Summary(const Session& session, const std::string& extra) {
  nlohmann::ordered_json line = {
      {"faults", Faults::Count()},
      {"frames", session.Frames()},
      {"last_completed_level", Store::GetInt("last_completed_level")},
      {"coins", Store::GetInt("coins_count")},
      {"objects", Scenes::ObjectCount()},
      {"rss_mb", static_cast<int>(ResidentMegabytes() + 0.5)},
  };
  // New fields go to the end; one with a usual name replaces that value in its place. Text that is
  // not JSON throws.
  line.update(nlohmann::ordered_json::parse(extra));
  return line.dump();
}

}  // namespace toyshelf::playtest
