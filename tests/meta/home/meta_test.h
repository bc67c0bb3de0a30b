#pragma once

#include <filesystem>
#include <string>

#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "services/fake_publisher.h"
#include "services/remote_config.h"
#include "shell/labels/load_language_config.h"
#include "support/app_test.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

/// The game's UI canvas with its real window list, a tap catcher under it, the input lock, the
/// text table and a scripted publisher, on a store of its own that outlives a `Quit`.
class MetaTest : public AppTest {
 protected:
  MetaTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(testing::TempDir()) /
             ("meta." + std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    setup.saveFolder = folder;
    Quit();
  }

  /// Ends the app as a quit would, and starts the game's UI again on the same store.
  void Quit() {
    Relaunch();
    auto made = std::make_unique<FakePublisher>();
    publisher = made.get();
    Publisher::Install(std::move(made));
    LoadLanguageConfig::initLocal();
    Spawn("name: Events\nEventSystem: {}");
    Spawn("use: shell/touch_manager");
    Spawn(R"(
name: Catcher
Canvas: {referenceResolution: [1080, 1920]}
children:
  - name: Tap
    use: shell/tap_catcher
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    Graphic: {}
)");
    ui = Spawn("use: ui/window_manager");
    windows = ui->Get<WindowManager>();
    Step();
  }

  /// The open window of that type's object, or an absent one.
  Ref<SceneObject> Window(const std::string& name) const { return ui->Find("Windows/" + name); }

  /// A press and release on the middle of `target`, as a finger would.
  void Tap(Ref<SceneObject> target) { TapAt(target->Get<UiRect>()->ScreenRect().Center()); }
  void TapAt(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }

  std::filesystem::path folder;
  FakePublisher* publisher = nullptr;
  Ref<SceneObject> ui;
  Ref<WindowManager> windows;
};

}  // namespace toyshelf
