#pragma once

#include <vector>

#include "playtest/stops.h"

namespace toyshelf::playtest {

// The stops of each part of the game, in the order a player meets them.
std::vector<Stop> ShellStops();
std::vector<Stop> ModelStops();
std::vector<Stop> UnboxingStops();
std::vector<Stop> MechanicStops();
std::vector<Stop> CollectionStops();
std::vector<Stop> MetaStops();

}  // namespace toyshelf::playtest
