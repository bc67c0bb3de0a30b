#include <algorithm>
#include <cmath>

#include "bricks/piece_builder.h"
#include "engine/render/mesh.h"

// Pieces that are boxes: bricks, plates, tiles, and bricks with studs on a side.

namespace toyshelf {
namespace {

std::shared_ptr<Mesh> Block(const Data& data, float plates, bool hasStuds) {
  PieceBuilder piece(data, {1, 1, plates});
  const Vec2 half = piece.Half();
  const ConvexSolid body = ConvexSolid::Box({-half.x, 0, -half.y}, {half.x, piece.Top(), half.y});
  piece.AddSolid(body);
  piece.AddTubes(body);
  if (hasStuds) piece.AddStuds();
  return piece.Finish();
}

// Studs out of the front (-z), one to a column, spaced as on the top so that they take pieces.
std::shared_ptr<Mesh> SideStudBrick(const Data& data) {
  PieceBuilder piece(data, {1, 1, 3});
  const Vec2 half = piece.Half();
  const ConvexSolid body = ConvexSolid::Box({-half.x, 0, -half.y}, {half.x, piece.Top(), half.y});
  piece.AddSolid(body);
  piece.AddTubes(body);
  piece.AddStuds();
  const int rows = std::max(1, int(std::floor(piece.Top() / kStud + 0.01f)));
  for (int column = 0; column < piece.Width(); ++column) {
    for (int row = 0; row < rows; ++row) {
      const float y = piece.Top() / 2 + (float(row) - float(rows - 1) / 2) * kStud;
      piece.AddSideStud({piece.Cell(column, 0).x, y, -half.y}, -kForward);
    }
  }
  return piece.Finish();
}

[[maybe_unused]] const bool areBlocksAdded =
    Mesh::AddShape("brick", [](const Data& data) { return Block(data, 3, true); }) &&
    Mesh::AddShape("plate", [](const Data& data) { return Block(data, 1, true); }) &&
    Mesh::AddShape("tile", [](const Data& data) { return Block(data, 1, false); }) &&
    Mesh::AddShape("brick_side_studs", SideStudBrick);

}  // namespace
}  // namespace toyshelf
