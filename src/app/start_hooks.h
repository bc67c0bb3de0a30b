#pragma once

#include <functional>
#include <vector>

namespace toyshelf {

/// The game's class-wide set-up that runs once per launch, after the objects of the start scene
/// exist and before their first update, in no fixed order. The game and its playtest both take
/// them from here.
std::vector<std::function<void()>> StartHooks();

}  // namespace toyshelf
