/*
 * Empties SDL's event queue: pointer, wheel, key and text input goes to the caller's sink, while
 * quitting, pausing and resizing go to Device and Screen. The left mouse button acts as finger 0
 * and touches get ids from 1 up, remembered between calls. Positions are turned to a bottom-left
 * origin with the screen's current height, so a resize counts for the events after it.
 */
#include "engine/host/window_events.h"

#include <algorithm>
#include <map>
#include <optional>

#include <SDL.h>

#include "engine/core/app_local.h"
#include "engine/host/device.h"

namespace toyshelf {
namespace {

struct Pointers {
  bool isMouseDown = false;
  /// SDL's touch fingers by the ids the game sees.
  std::map<SDL_FingerID, int> fingers;
};

AppLocal<Pointers> pointers;

/// From the top left of the window to pixels from the bottom left.
Vec2 FromTop(float x, float y) { return {x, Screen::Size().y - 1 - y}; }

// Gives a finger the same id until it lifts. With 1 and 2 down, once 1 has lifted the next new
// finger gets 1 again.
int FingerId(SDL_FingerID finger) {
  std::map<SDL_FingerID, int>& fingers = pointers->fingers;
  if (const auto found = fingers.find(finger); found != fingers.end()) return found->second;
  // The smallest id that no finger down has, so that ids stay small as fingers come and go.
  int id = 1;
  while (std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second == id; })) ++id;
  fingers[finger] = id;
  return id;
}

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  // SDL's letter codes follow one another without gaps, so the distance from `a` picks the
  // capital: SDLK_c gives 'A' + 2, 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_SPACE: return KeyCode::Space;
    default: return std::nullopt;
  }
}

void Handle(const SDL_Event& event, InputSink& sink) {
  Pointers& state = *pointers;
  switch (event.type) {
    case SDL_QUIT: Device::Quit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Device::Quit();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Screen::SetSize(Vec2(event.window.data1, event.window.data2));
      }
      // A desktop has no background: a window that the player left is the app put aside.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Device::SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Device::SetPaused(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND: Device::SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Device::SetPaused(false); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch comes as a finger of its own as well.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_MIDDLE) sink.Key(KeyCode::MiddleMouse, isDown);
      // Only a real change of the left button passes, so the sink gets no second Began without an
      // Ended between.
      if (event.button.button != SDL_BUTTON_LEFT || isDown == state.isMouseDown) break;
      state.isMouseDown = isDown;
      // In a window 960 high, y = 0 becomes 959 and y = 959 becomes 0.
      sink.Finger(0, isDown ? TouchPhase::Began : TouchPhase::Ended,
                  FromTop(event.button.x, event.button.y));
      break;
    }
    case SDL_MOUSEMOTION:
      // A mouse that moves with no button held is not a finger, so hovering is not passed on.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !state.isMouseDown) break;
      sink.Finger(0, TouchPhase::Moved, FromTop(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float steps = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, which is undone here.
      sink.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 size = Screen::Size();
      // SDL gives touches as fractions of the window: in 540 by 960, (0.5, 0.25) becomes (270,
      // 720).
      const Vec2 position(event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y);
      const int id = FingerId(event.tfinger.fingerId);
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      sink.Finger(id, phase, position);
      // Forgotten only after the sink has heard the end under this id; the id is then free again.
      if (phase == TouchPhase::Ended) state.fingers.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; only the first one counts.
      if (event.key.repeat) break;
      if (const auto key = KeyOf(event.key.keysym.sym)) sink.Key(*key, event.type == SDL_KEYDOWN);
      break;
    // Typed text comes apart from the keys, so one letter can reach the sink both as a key and as
    // text.
    case SDL_TEXTINPUT: sink.Text(event.text.text); break;
    default: break;
  }
}

}  // namespace

void PumpWindowEvents(InputSink& sink) {
  // Takes what is waiting and returns; it does not wait for new events.
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, sink);
}

}  // namespace toyshelf
