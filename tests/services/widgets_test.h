#pragma once

#include <string>

#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/services_test.h"

namespace toyshelf {

/// A scripted publisher, an event system, the input lock, and a canvas of the game's size to put
/// the widgets on; the player taps them by name.
class WidgetsTest : public ServicesTest {
 protected:
  WidgetsTest() { Prepare(); }

  void RelaunchWidgets(bool isDeveloper = false) {
    setup.isDeveloper = isDeveloper;
    RelaunchAsDeveloper(isDeveloper);
    Prepare();
  }

  /// A child of the canvas, written in YAML.
  Ref<SceneObject> Add(const std::string& yaml) { return Spawn(yaml, canvas); }

  void Tap(Ref<SceneObject> target) {
    const Vec2 at = target->Get<UiRect>()->ScreenRect().Center();
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }
  void PressKey(KeyCode key) {
    InputFeed::Key(key, true);
    Step();
    InputFeed::Key(key, false);
    Step();
  }
  static bool IsSeen(const Ref<SceneObject>& object) {
    return object->IsActive() && UiSurroundings::Of(*object).alpha > 0;
  }

  Ref<SceneObject> canvas;

 private:
  void Prepare() {
    Spawn("name: Events\nEventSystem: {}");
    Spawn("use: shell/touch_manager");
    canvas = Spawn("name: UI\nCanvas: {referenceResolution: [1080, 1920]}");
  }
};

}  // namespace toyshelf
