#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toyshelf::playtest {

class Session;

/// A moment of the game that the tour takes a picture of and the bench times. `Reach` starts from
/// a fresh launch and plays, as a player would, until the moment is on screen.
struct Stop {
  std::string name;
  std::function<void(Session&)> reach;
};

/// In the order a player meets them.
const std::vector<Stop>& Stops();

}  // namespace toyshelf::playtest
