#pragma once

#include "app/launch.h"

namespace toyshelf::playtest {

/// Times the heaviest moments of the game, each played to from a save of its own: the largest
/// part pouring into its pile, the largest part built by the instruction, a full shelf, the
/// collection and the finished big level; and the launch to the splash's first frame. Prints the
/// figures as one JSON line and returns the exit code.
int Bench(const LaunchOptions& options);

}  // namespace toyshelf::playtest
