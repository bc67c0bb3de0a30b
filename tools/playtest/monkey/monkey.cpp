#include "playtest/monkey/monkey.h"

#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "shell/input/touch_manager.h"

namespace toyshelf::playtest {
namespace {

/// The buttons on screen that would take a tap now.
std::vector<Ref<UiRect>> TappableButtons() {
  std::vector<Ref<UiRect>> found;
  for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
    if (!IsTappable(*button->object)) continue;
    if (const Ref<UiRect> rect = button->object->Get<UiRect>()) found.push_back(rect);
  }
  return found;
}

class Child {
 public:
  Child(Session& session, uint64_t seed) : session(session), random(seed) {}

  /// One thing done, and the frames it took.
  void Act() {
    const float roll = random.Float();
    if (roll < 0.40f) {
      TapButton(false);
    } else if (roll < 0.50f) {
      TapButton(true);
    } else if (roll < 0.68f) {
      TapAt(session, AnyPoint());
    } else if (roll < 0.82f) {
      Drag();
    } else if (roll < 0.87f) {
      Pinch();
    } else if (roll < 0.92f) {
      PressKey(session, KeyCode::Back);
    } else if (roll < 0.96f) {
      // A frame that took far too long, as when the phone is busy elsewhere.
      session.StepOnce(random.Float(0.2f, 2.0f));
    } else if (roll < 0.965f) {
      session.Launch();
    }
    session.Step(random.Int(0, 40));
  }

 private:
  Vec2 AnyPoint() {
    return {random.Float(0, Screen::Size().x - 1), random.Float(0, Screen::Size().y - 1)};
  }

  void TapButton(bool isTwice) {
    const std::vector<Ref<UiRect>> buttons = TappableButtons();
    const Vec2 at =
        buttons.empty() ? AnyPoint() : buttons[random.Index(buttons.size())]->ScreenRect().Center();
    TapAt(session, at);
    if (isTwice) TapAt(session, at);
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Hold(session, from, random.Float(0, 0.3f));
    DragTo(session, from, to, random.Float(0.05f, 0.8f));
    Lift(session, to);
  }

  void Pinch() {
    const Vec2 middle = Middle();
    const Vec2 reach(random.Float(20, 0.3f * Screen::Size().x), 0);
    const float grow = random.Float(0.4f, 2.2f);
    InputFeed::Finger(0, TouchPhase::Began, middle - reach);
    InputFeed::Finger(1, TouchPhase::Began, middle + reach);
    session.Step();
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      const float scale = 1 + (grow - 1) * static_cast<float>(step) / kSteps;
      InputFeed::Finger(0, TouchPhase::Moved, middle - reach * scale);
      InputFeed::Finger(1, TouchPhase::Moved, middle + reach * scale);
      session.Step();
    }
    InputFeed::Finger(0, TouchPhase::Ended, middle - reach * grow);
    InputFeed::Finger(1, TouchPhase::Ended, middle + reach * grow);
    session.Step();
  }

  Session& session;
  Random random;
};

/// The order of the canvas that draws `object`: the higher, the nearer the eye.
int CanvasOrder(const SceneObject& object) {
  for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent()) {
    if (const Ref<Canvas> canvas = at->Get<Canvas>()) return canvas->Order();
  }
  return 0;
}

/// Taps the close, cancel and back buttons of whatever windows and views were left open, the one in
/// front first, as a player would before going on.
void CloseWhatIsOpen(Session& session) {
  for (int tries = 0; tries < 12; ++tries) {
    // A window still coming in holds the input until it is up, and its buttons take no tap yet;
    // the free coins show theirs only a moment after they are up.
    for (int frame = 0; !TouchManager::Owners().empty() && frame < 5 / Session::kStep; ++frame) {
      session.Step();
    }
    if (CloseFreeCoins(session)) continue;
    Ref<UiRect> front;
    for (const Ref<UiRect>& rect : TappableButtons()) {
      // Of two on one canvas, the later one is drawn over the other.
      const std::string& name = rect->object->name;
      if ((name == "Close" || name == "Cancel" || name == "Back") &&
          (!front || CanvasOrder(*rect->object) >= CanvasOrder(*front->object))) {
        front = rect;
      }
    }
    if (!front) return;
    TapAt(session, front->ScreenRect().Center());
    session.Run(0.6f);
  }
}

}  // namespace

int Monkey(Session& session, int frames, const std::filesystem::path& shots) {
  session.Launch();
  session.Run(4);
  Child child(session, session.Options().seed);
  const int end = session.Frames() + frames;
  while (session.Frames() < end && Faults::Count() == 0) child.Act();
  // Fingers left down by a relaunch or a cut-off drag are lifted before the player takes over.
  InputFeed::Finger(0, TouchPhase::Ended, Middle());
  InputFeed::Finger(1, TouchPhase::Ended, Middle());
  session.Run(3);
  CloseWhatIsOpen(session);
  if (Faults::Count() > 0) {
    std::puts(Summary(session, nlohmann::json{{"finished", false}}.dump()).c_str());
    return 1;
  }
  return PlayOn(session, 1, shots);
}

}  // namespace toyshelf::playtest
