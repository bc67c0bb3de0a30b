#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace toyshelf {
class SceneObject;
}

namespace toyshelf::playtest {

class Session;

/// The active object whose path ends with `path`, such as "Window/Close", or none.
Ref<SceneObject> FindActive(const std::string& path);

/// Launches the game and waits until the splash has given way to it.
void ReachGame(Session& session);
/// The same in a developer run, as `--dev` starts it.
void ReachGameAsDeveloper(Session& session);
/// A finger goes down on a screen point and up again, a frame each.
void TapAt(Session& session, Vec2 point);
/// Presses and lets go of a key, a frame each.
void PressKey(Session& session, KeyCode key);
/// Types `text` on the keyboard in one frame, as into the box that has the keys.
void TypeText(Session& session, const std::string& text);
/// Taps the middle of the active object at `path` where it is on screen: a finger goes down and
/// up, a frame each. Throws when there is none, or it has no rect.
void TapObject(Session& session, const std::string& path);

/// Where the active object at `path` stands on screen, in pixels from the bottom left, as the main
/// camera sees it. Throws when there is none.
Vec2 ScreenPointOf(const std::string& path);
/// Puts a finger down at `at` and keeps it there for `seconds`, without lifting it.
void Hold(Session& session, Vec2 at, float seconds);
/// Lifts the finger at `at`.
void Lift(Session& session, Vec2 at);
/// Moves a finger that is down from `from` to `to` over `seconds`, a step a frame, and leaves it
/// down at `to`.
void DragTo(Session& session, Vec2 from, Vec2 to, float seconds);
/// Two fingers go down `fromGap` pixels apart across `centre`, spread or close to `toGap` over
/// `seconds`, a step a frame, and lift.
void Pinch(Session& session, Vec2 centre, float fromGap, float toGap, float seconds);

}  // namespace toyshelf::playtest
