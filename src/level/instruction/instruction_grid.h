#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

/// The spots of the instruction table: a grid of rows and columns about a centre on the table,
/// filled row by row from the far row, left to right.
struct InstructionGrid {
  /// The smallest of (1, 1), (1, 2), (2, 2), (2, 3), (3, 3)… with room for `count`; (0, 0) for
  /// none. First the rows, then the columns.
  static std::pair<int, int> Size(int count);
  /// One spot for each of `count` groups, `spacing.x` apart along x and `spacing.y` along z,
  /// `yOffset` above the centre.
  static std::vector<Vec3> Cells(Vec3 centre, Vec2 spacing, float yOffset, int count);
};

}  // namespace toyshelf
