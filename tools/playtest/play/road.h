#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/ref.h"

namespace toyshelf {
class Level;
}

namespace toyshelf::playtest {

class Session;

/// The level being played, if the game scene has built one.
Ref<Level> PlayedLevel();
/// Launches the game and plays on from the save as `Play` does, until `reached` holds before an
/// action; throws when that does not come within `seconds` of play.
void PlayUntil(Session& session, const std::function<bool()>& reached, float seconds = 900);
/// The same in the game as it runs, without a launch.
void PlayOn(Session& session, const std::function<bool()>& reached, float seconds = 900);

/// Plays `levels` more locations of the game scene from whatever the save holds, by pointer alone,
/// looking at the scene each frame as a player looks at the screen. Pictures of the moments met
/// first go to `shots` when it is set. Returns the exit code: 0 when every location was won with
/// no fault.
int Play(Session& session, int levels, const std::filesystem::path& shots);

}  // namespace toyshelf::playtest
