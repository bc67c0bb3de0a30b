#pragma once

#include <string_view>

#include "engine/input/input.h"

namespace toyshelf {

/// For the app and the playtest: what the fingers, the mouse and the keys did since the last frame.
/// The window's events and the playtest's scripted player come in through here alike.
struct InputFeed {
  /// Finger `id` went down, moved or was lifted, in screen pixels from the bottom left. The mouse
  /// is a finger of its own.
  static void Finger(int id, TouchPhase phase, Vec2 position);
  /// The mouse wheel, as a pinch about the pointer: positive steps spread the fingers.
  static void Wheel(float steps);
  static void Key(KeyCode key, bool isDown);
  static void Text(std::string_view typed);
  /// Lets `Input::IsDeveloperKeyDown` see keys.
  static void SetDeveloperKeys(bool isOn);

  /// Turns what was fed into this frame's state. The app calls it first in every frame; a second
  /// call in the same frame does nothing.
  static void BeginFrame();
  /// How many frames `BeginFrame` has begun, so that those who act once a frame on them can tell.
  static int Frames();
};

}  // namespace toyshelf
