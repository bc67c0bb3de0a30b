/*
 * Checks how SDL events become calls on an InputSink. A test pushes hand-made events into SDL's
 * queue, pumps them through PumpWindowEvents and compares the recorded lines in order, so an event
 * that should be ignored shows as a line that is not there. Resizing, quitting and pausing give no
 * line and are read from Screen and Device instead. Expected positions follow from a screen of 400
 * by 300, with y counted from the bottom.
 */
#include "engine/host/window_events.h"

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/host/device.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each call as a line.
class Recorder final : public InputSink {
 public:
  void Finger(int id, TouchPhase phase, Vec2 position) override {
    calls.push_back(fmt::format("finger {} {} {},{}", id, EnumName(phase), position.x, position.y));
  }
  void Wheel(float steps) override { calls.push_back(fmt::format("wheel {}", steps)); }
  void Key(KeyCode key, bool isDown) override {
    // A key for which EnumName gives nothing is written as the character of its value, so 81 reads
    // as Q.
    const std::string_view name = key == KeyCode::MiddleMouse ? "MiddleMouse" : EnumName(key);
    calls.push_back(fmt::format(
        "key {} {}", name.empty() ? std::string(1, static_cast<char>(key)) : std::string(name),
        isDown ? "down" : "up"));
  }
  void Text(std::string_view typed) override { calls.push_back(fmt::format("text {}", typed)); }

  std::vector<std::string> calls;
};

class WindowEventsTest : public AppTest {
 protected:
  WindowEventsTest() {
    SDL_Init(SDL_INIT_EVENTS);
    Screen::SetSize({400, 300});
    // Empties the queue, so that nothing left there by the start is counted in the test's first
    // pump.
    Pump();
  }
  ~WindowEventsTest() override { SDL_Quit(); }

  /// The calls that the events sent since the last pump gave.
  std::vector<std::string> Pump() {
    Recorder recorder;
    PumpWindowEvents(recorder);
    return recorder.calls;
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    // SDL_Event is a union whose members begin with the type, so the assignment below overwrites
    // the type set here and has to give it again.
    SDL_Event event{type};
    event.button = {.type = type, .which = which, .button = button, .x = x, .y = y};
    Push(event);
  }
  static void Motion(int x, int y, Uint32 which = 0) {
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion = {.type = SDL_MOUSEMOTION, .which = which, .x = x, .y = y};
    Push(event);
  }
  // SDL gives a finger's place as fractions of the window, from 0 to 1, with y going down.
  static void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{type};
    event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
    Push(event);
  }
  static void Press(SDL_Keycode key, bool isDown = true, Uint8 repeat = 0) {
    const Uint32 type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    SDL_Event event{type};
    event.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}};
    Push(event);
  }
  static void Window(SDL_WindowEventID what, int width = 0, int height = 0) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window = {.type = SDL_WINDOWEVENT,
                    .event = static_cast<Uint8>(what),
                    .data1 = width,
                    .data2 = height};
    Push(event);
  }
};

TEST_F(WindowEventsTest, TheLeftButtonIsTheFirstFingerFromTheBottomLeft) {
  Motion(5, 5);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  Motion(30, 299);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 299);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 0);
  Motion(40, 40);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 40, 40);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 40, 40);
  // What a touch makes of itself for programs that know only the mouse.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50, SDL_TOUCH_MOUSEID);
  Motion(60, 60, SDL_TOUCH_MOUSEID);
  // A y of 20 becomes 300 - 1 - 20 = 279. Motion with the button up, the right button and events
  // marked SDL_TOUCH_MOUSEID leave no line; the middle button is a key.
  EXPECT_THAT(Pump(),
              ElementsAre("finger 0 Began 10,279", "finger 0 Moved 30,0", "finger 0 Ended 31,299",
                          "key MiddleMouse down", "key MiddleMouse up"));
}

TEST_F(WindowEventsTest, TouchesAreFurtherFingers) {
  Touch(SDL_FINGERDOWN, 1000, 0.5f, 0.25f);
  Touch(SDL_FINGERDOWN, 2000, 0, 1);
  Touch(SDL_FINGERMOTION, 1000, 0.25f, 0.5f);
  Touch(SDL_FINGERUP, 1000, 0.25f, 0.5f);
  Touch(SDL_FINGERDOWN, 3000, 1, 0);
  // The first touch is at 0.5 * 400 = 200 and (1 - 0.25) * 300 = 225. SDL's ids are mapped to
  // small numbers from 1, as 0 is the mouse: 3000 takes over 1 once 1000 has lifted, while 2000
  // still holds 2.
  EXPECT_THAT(Pump(),
              ElementsAre("finger 1 Began 200,225", "finger 2 Began 0,0", "finger 1 Moved 100,150",
                          "finger 1 Ended 100,150", "finger 1 Began 400,300"));
}

TEST_F(WindowEventsTest, TheWheelIsAPinch) {
  for (const auto& [y, flipped] : {std::pair{2.0f, false}, {0.5f, false}, {1.0f, true}}) {
    SDL_Event event{SDL_MOUSEWHEEL};
    // The whole-number y stays 0, so the steps can come from preciseY alone. A flipped wheel has
    // its sign turned, 1 to -1.
    event.wheel = {.type = SDL_MOUSEWHEEL,
                   .direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL,
                   .preciseY = y};
    Push(event);
  }
  EXPECT_THAT(Pump(), ElementsAre("wheel 2", "wheel 0.5", "wheel -1"));
}

TEST_F(WindowEventsTest, TheKeysTheGameKnowsAndTypedText) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_F1,
                                SDLK_q, SDLK_SPACE, SDLK_TAB, SDLK_1}) {
    Press(key);
  }
  Press(SDLK_q, true, 1);
  Press(SDLK_q, false);
  SDL_Event typed{SDL_TEXTINPUT};
  typed.text.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "ё!", sizeof typed.text.text);
  Push(typed);
  // Tab, 1 and the repeated q give nothing. Both Enter keys count as one, and the line with three
  // spaces has a space as the key's name.
  EXPECT_THAT(Pump(),
              ElementsAre("key Back down", "key Backspace down", "key Enter down", "key Enter down",
                          "key F1 down", "key Q down", "key   down", "key Q up", "text ё!"));
}

TEST_F(WindowEventsTest, TheWindowAsksToQuitAndResizesTheScreen) {
  Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800);
  // Comes behind the resize in the same queue, so it is already measured against the new height:
  // 800 - 1 - 0 = 799.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
  EXPECT_THAT(Pump(), ElementsAre("finger 0 Began 0,799"));
  EXPECT_EQ(Screen::Size(), Vec2(600, 800));
  EXPECT_FALSE(Device::IsQuitRequested());

  for (const bool isClosed : {true, false}) {
    Relaunch();
    if (isClosed) {
      Window(SDL_WINDOWEVENT_CLOSE);
    } else {
      Push(SDL_Event{SDL_QUIT});
    }
    EXPECT_THAT(Pump(), IsEmpty());
    EXPECT_TRUE(Device::IsQuitRequested());
  }
}

TEST_F(WindowEventsTest, LeavingTheWindowOrTheForegroundPausesTheApp) {
  std::vector<bool> heard;
  Device::OnApplicationPause.Subscribe(&listener,
                                       [&](bool isPaused) { heard.push_back(isPaused); });
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);  // As the window first shows: no change.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Push(SDL_Event{SDL_APP_WILLENTERBACKGROUND});
  Push(SDL_Event{SDL_APP_DIDENTERFOREGROUND});
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_THAT(Pump(), IsEmpty());
  // Five events give three reports, because only a change is told: going to the background with
  // the focus already lost adds nothing, and one return to the foreground ends the pause.
  EXPECT_THAT(heard, ElementsAre(true, false, true));
  EXPECT_TRUE(Device::IsPaused());
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Pump();
  EXPECT_FALSE(Device::IsPaused());
}

}  // namespace
}  // namespace toyshelf
