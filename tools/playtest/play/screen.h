#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {
class SceneObject;
}

namespace toyshelf::playtest {

class Session;

/// Whether the object at `path` is on screen as a button that takes a tap: active, interactable,
/// neither faded out nor shrunk away, and not covered by a window over it.
bool IsTappable(const std::string& path);
/// What a finger on the middle of the object at `path` would land on, for a message: the path of
/// the topmost thing there, or why there is none.
std::string WhatIsOver(const std::string& path);
/// The same for an object at hand.
bool IsTappable(const SceneObject& object);
/// The offer of free coins comes up over whatever is on screen after a long play, and its close
/// button a moment later: when it is up, waits for that button and taps it. True when it did.
bool CloseFreeCoins(Session& session);
/// Where a scene object stands on screen, in pixels from the bottom left.
Vec2 OnScreen(const SceneObject& object);
/// The middle of the screen.
Vec2 Middle();

}  // namespace toyshelf::playtest
