#pragma once

#include "engine/ui/canvas.h"
#include "support/app_test.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

/// The game's UI canvas with a window list of the test windows, and an event system to lock.
class WindowTest : public AppTest {
 protected:
  WindowTest() {
    // The input lock works on an event system.
    Spawn("{name: Events, EventSystem: {}}");
    ui = Spawn(R"(
use: ui/window_manager
WindowManager:
  windowsPrefabPaths:
    - {windowType: WinScreen, windowPath: Assets/Resources/ui/windows/popup.yaml}
    - {windowType: SettingsPopup, windowPath: ui/windows/instant}
    - {windowType: DebugScreen, windowPath: ui/windows/debug}
    - {windowType: RateUs, windowPath: ui/windows/plain_rate_us}
    - {windowType: ShopScreen, windowPath: ui/windows/missing}
    - {windowType: MenuScreen, windowPath: ""}
)");
    manager = ui->Get<WindowManager>();
    Step();
  }

  /// The window objects under the window root, open or on their way out.
  int WindowCount() const { return ui->Find("Windows")->ChildCount(); }
  Ref<SceneObject> WindowAt(int index) const { return &ui->Find("Windows")->Child(index); }

  Ref<SceneObject> ui;
  Ref<WindowManager> manager;
};

}  // namespace toyshelf
