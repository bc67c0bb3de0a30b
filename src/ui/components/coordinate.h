#pragma once

namespace toyshelf {

/// A cell of a grid.
struct Coordinate {
  int x = 0;
  int y = 0;

  Coordinate() = default;
  Coordinate(int x, int y) : x(x), y(y) {}

  /// False for none.
  bool IsEquals(const Coordinate* other) const { return other && other->x == x && other->y == y; }
};

}  // namespace toyshelf
