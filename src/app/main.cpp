// The game in a window.

#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/window_events.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace {

using namespace toyshelf;
using Clock = std::chrono::steady_clock;

void Play(const LaunchOptions& options, const std::string& scene) {
  Graphics::Open(options.size, true, "拼搭小景");
  App app(options.Setup());
  app.Open(scene.empty() ? Scenes::NameAt(0) : scene);

  // The clock starts once the scene is open, so the first step does not include the loading time.
  Clock::time_point last = Clock::now();
  while (!Device::IsQuitRequested()) {
    PumpWindowEvents();
    const Clock::time_point now = Clock::now();
    app.Step(std::chrono::duration<float>(now - last).count());
    last = now;
    Graphics::DrawFrame();

    const auto frame = std::chrono::duration<float>(1.0f / Device::TargetFrameRate());
    // The wait counts from the start of the frame, so work is part of it: at 50 frames a second, 8
    // ms of work leave 12 ms of sleep, and a frame that overran does not sleep.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("拼搭小景 Toyshelf: cut the box open, tear the packets, build the toys.",
               "toyshelf");
  LaunchOptions options;
  options.AddFlags(cli);
  std::string scene;
  cli.add_flag("--dev", options.isDeveloper, "Turn on the developer keys (F1: developer window)");
  cli.add_option("--scene", scene, "Open this developer scene")->type_name("NAME");
  // Help gives the code 0, so the test is for a code being there, not for its value.
  if (const std::optional<int> exit = ParseCommandLine(cli, argc, argv)) return *exit;

  try {
    Play(options, scene);
  } catch (const std::exception& error) {
    // Exceptions from set-up and from the loop both end here, with 1 where a bad command line
    // gives 2.
    Notify(error.what());
    return 1;
  }
  return 0;
}
