#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "playtest/stops.h"

namespace toyshelf {
class BigLevelController;
struct BigLevelInfo;
}  // namespace toyshelf

namespace toyshelf::playtest {

class Session;

/// The stops where the chest room's won packet opens the big levels, which close back onto the
/// level the room broke into. They play a location on, so they come after the stops that count
/// on the save's locations.
std::vector<Stop> BigLevelChestStops();

/// The object at `path` on the big levels' screen.
std::string BigLevelScreen(const std::string& path);
/// The big-level mode of the game scene.
Ref<BigLevelController> BigLevelMode();
/// The shown big level's record in the mode.
const BigLevelInfo& ShownBigLevel();

/// Throws `what` unless `isTrue`.
void Expect(bool isTrue, const std::string& what);
/// Throws unless the balance is `coins`.
void ExpectCoins(int coins);
/// Steps while a video plays, until it has been watched and its card is gone.
void WatchVideo(Session& session);

/// From home, by its big levels' button.
void OpenBigLevels(Session& session);
/// The game opened again, on to the big levels.
void RelaunchToBigLevels(Session& session);
/// Takes the big levels' records, offers and the coins' hour out of the save, as for a player who
/// has not been there: a tour's earlier stops may have bought them all.
void ForgetBigLevels();
/// A player back with a location built, coins saved and a rank, who has not been to the big
/// levels, so that home has its menu buttons and the big levels' button opens on the first.
void ReachBigLevels(Session& session, int coins, int rankIndex);

/// Buys a packet at the price its button shows; throws when the coins do not go down by it or the
/// packet is not held and laid out.
void BuyPacket(Session& session);
/// Builds the held packet's part from where it stands to the press, until the screen is back, or
/// the completion window asks when the part was the last; true in that case. Throws when the part
/// does not take its packet with it.
bool FinishPart(Session& session);
/// Buys a packet, or takes one already held, opens it and builds its part; true when it was the
/// big level's last.
bool BuildPart(Session& session);

}  // namespace toyshelf::playtest
