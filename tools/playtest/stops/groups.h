#pragma once

#include <vector>

#include "playtest/stops.h"

namespace toyshelf::playtest {

// The stops of each part of the game, in the order a player meets them.
std::vector<Stop> ShellStops();
std::vector<Stop> ModelStops();
std::vector<Stop> StickerStops();
std::vector<Stop> ChestStops();
std::vector<Stop> ShopStops();
std::vector<Stop> MenuStops();
/// The sorting mechanic, the older level kinds and the helpers, each on its developer scene.
std::vector<Stop> KindStops();
std::vector<Stop> BigLevelStops();
std::vector<Stop> DeveloperStops();
std::vector<Stop> FigureStops();
/// The collection, its location view and the replays.
std::vector<Stop> CollectionStops();
/// The stops along the game's own road, each played to from what the save holds.
std::vector<Stop> RoadStops();

}  // namespace toyshelf::playtest
