#pragma once

#include <string>

#include "engine/input/input.h"

namespace toyshelf::playtest {

class Session;

/// Presses and lets go of a key, a frame each.
void PressKey(Session& session, KeyCode key);
/// Taps the middle of the object whose path ends with `path`, such as "Window/Close", where it is
/// on screen: a finger goes down and up, a frame each. Throws when no active object has a rect
/// there.
void TapObject(Session& session, const std::string& path);

}  // namespace toyshelf::playtest
