#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, in screen pixels from the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
};

/// The keys that the game knows. Letters are their capitals: `KeyCode{'A'}`.
enum class KeyCode { Back = 1, Backspace, Enter, F1, Space = ' ', MiddleMouse = 256 };

/// What the player does this frame. A mouse is one finger, its wheel a pinch, Esc the back key.
struct Input {
  /// The pointer is the first finger.
  static bool IsPointerDown();  ///< Went down this frame.
  static bool IsPointerHeld();
  static bool IsPointerUp();  ///< Was lifted this frame.
  static Vec2 PointerPosition();

  static const std::vector<Touch>& Touches();
  /// While it is off, further fingers are not seen. The wheel's pinch is no stray finger, and
  /// shows all the same.
  static void SetMultiTouchEnabled(bool isEnabled);

  static bool IsKeyDown(KeyCode key);  ///< Went down this frame.
  static bool IsKeyHeld(KeyCode key);
  /// `IsKeyDown`, but only when the developer keys are turned on.
  static bool IsDeveloperKeyDown(KeyCode key);
  static const std::string& TypedText();
};

}  // namespace toyshelf
