#pragma once

#include <filesystem>

namespace toyshelf::playtest {

class Session;

/// Plays `levels` more locations of the game scene from whatever the save holds, by pointer alone,
/// looking at the scene each frame as a player looks at the screen. Pictures of the moments met
/// first go to `shots` when it is set. Returns the exit code: 0 when every location was won with
/// no fault.
int Play(Session& session, int levels, const std::filesystem::path& shots);

}  // namespace toyshelf::playtest
