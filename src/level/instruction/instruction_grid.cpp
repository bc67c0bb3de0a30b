/*
 * Lays out the table's spots in two steps: the grid is sized for the count, then cells are filled
 * by index about the centre, an incomplete last row keeping to the left.
 */
#include "level/instruction/instruction_grid.h"

namespace toyshelf {
namespace {

/// How many spacings the first row or column stands from the centre.
float HalfSpan(int count) {
  return count % 2 == 1 ? static_cast<float>(count / 2) : static_cast<float>(count / 2) - 0.5f;
}

}  // namespace

std::pair<int, int> InstructionGrid::Size(int count) {
  if (count <= 0) return {0, 0};
  int rows = 1;
  int columns = 1;
  while (rows * columns < count) {
    if (columns == rows) {
      // Columns grow first, so they lead the rows by one at most: a count of 5 goes 1x1, 1x2, 2x2
      // and stops at 2x3.
      ++columns;
    } else {
      ++rows;
    }
  }
  return {rows, columns};
}

std::vector<Vec3> InstructionGrid::Cells(Vec3 centre, Vec2 spacing, float yOffset, int count) {
  const auto [rows, columns] = Size(count);
  std::vector<Vec3> cells;
  const float left = centre.x - HalfSpan(columns) * spacing.x;
  const float far = centre.z + HalfSpan(rows) * spacing.y;
  // With no groups the columns are 0, but the loop never runs, so nothing is divided by them.
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    cells.emplace_back(left + static_cast<float>(column) * spacing.x, centre.y + yOffset,
                       far - static_cast<float>(row) * spacing.y);
  }
  return cells;
}

}  // namespace toyshelf
