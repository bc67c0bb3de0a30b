#pragma once

#include <filesystem>

namespace toyshelf::playtest {

class Session;

/// Plays like a restless child for `frames` frames: taps, double taps and drags anywhere, but on
/// buttons most, pinches, presses back, closes videos before they pay, stalls a frame now and then
/// and relaunches the game. Then it closes what it left open and must win a location from there as
/// a player would; a picture of where that got stuck goes to `shots` when it is set. Returns the
/// exit code: 0 when the location was won with no fault.
int Monkey(Session& session, int frames, const std::filesystem::path& shots);

}  // namespace toyshelf::playtest
