#pragma once

namespace toyshelf {

/// Installs the level loop's rules for which level to build and whether a won one counts: while
/// a level is replayed from the collection the selected level is built and its win moves no
/// counter; otherwise the level after the last completed one, and every win counts.
class Initializer {
 public:
  static void Initialize();
};

}  // namespace toyshelf
