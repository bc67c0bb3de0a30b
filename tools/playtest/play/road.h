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
/// The same in the game as it runs, without launching it.
void PlayOn(Session& session, const std::function<bool()>& reached, float seconds = 900);

/// Plays into a part that follows a built one, quits the game amid its pieces and launches it
/// again; true when the same location comes back with the same parts built and standing.
bool QuitInPart(Session& session);

/// One look at a part being built outside the level, as in the big levels, and what a player
/// does about it: tear its packet open, tap the piece it needs, or press the built model in. False
/// when there is nothing to do but wait.
bool ActOnPart(Session& session);

/// Drags along the strip of a packet that has come up, from its left end to past its right; false
/// when no packet waits to be opened.
bool OpenPacket(Session& session);
/// Taps the piece that the mechanic in play needs next; false when there is none to tap.
bool TapNeededPiece(Session& session);
/// A swipe down the middle of the screen, which presses a built model standing over its place in.
void PressModelIn(Session& session);

/// Plays `levels` more locations of the game scene from whatever the save holds, by pointer alone,
/// looking at the scene each frame as a player looks at the screen. Pictures of the moments met
/// first go to `shots` when it is set. Returns the exit code: 0 when every location was won with
/// no fault.
int Play(Session& session, int levels, const std::filesystem::path& shots);
/// `Play` in the game as it stands, without launching it first.
int PlayOn(Session& session, int levels, const std::filesystem::path& shots);

}  // namespace toyshelf::playtest
