/*
 * Reads the size of a piece, then collects its geometry in three versions that `Finish` hands to
 * one mesh. The constructor settles the studs, plates and hollow, which the placing methods rely
 * on. Each `Add` method then chooses which versions it feeds: solids and curves go to all three,
 * studs skip the plain one, and tubes go to the detailed one alone.
 */
#include "bricks/piece_builder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "bricks/sweep.h"
#include "engine/render/mesh.h"

namespace toyshelf {
namespace {

constexpr int kMaxSize = 32;
constexpr int kStudSides = 8;
constexpr int kTubeSides = 6;

// Built on the first call and shared by every stud after that, which only places a copy of it.
const Geometry& StudGeometry() {
  static const Geometry stud = [] {
    // The foot darkens where it meets the top; the soft rim catches the light as a rounded one.
    const ProfilePoint profile[] = {{kStudRadius, 0, 0, kCreaseShade, true},
                                    {kStudRadius, kStudHeight, 0, 1, false},
                                    {0, kStudHeight}};
    return Sweep(CircleOutline(kStudSides), profile, 2 * kStudRadius);
  }();
  return stud;
}

}  // namespace

PieceBuilder::PieceBuilder(const Data& data, Vec3 defaults, Footprint footprint) {
  PieceFields fields;
  Fields::Of(fields).Read(data, {}, {"shape"});
  const bool isRound = footprint == Round;
  // Errors point at `size` itself when it is given, otherwise at the whole piece.
  const Data& where = data.Find("size") ? *data.Find("size") : data;
  std::vector<int> given = fields.size;
  // A round piece may also be given as deep as it is wide, the way every other piece is sized.
  if (isRound && given.size() == 3) {
    if (given[1] != given[0]) where.Fail("a round piece is as deep as it is wide");
    // [2, 2, 3] becomes [2, 3]: 2 studs across and 3 plates high.
    given.erase(given.begin() + 1);
  }
  const size_t count = isRound ? 2 : 3;
  if (given.size() > count) where.Fail(fmt::format("a size here has at most {} numbers", count));
  // For a round piece the second number is the plates, and `count` stops the loop before the third
  // entry. A rectangle given only [4] takes its depth and plates from `defaults`.
  int* sizes[] = {&width, isRound ? &plates : &depth, &plates};
  const float fallbacks[] = {defaults.x, isRound ? defaults.z : defaults.y, defaults.z};
  for (size_t i = 0; i < count; ++i) {
    *sizes[i] = i < given.size() ? given[i] : int(fallbacks[i]);
    if (*sizes[i] < 1 || *sizes[i] > kMaxSize) {
      where.Fail(fmt::format("sizes must be from 1 to {}", kMaxSize));
    }
  }
  if (isRound) depth = width;
  isHollow = fields.hollow;
  covered = std::move(fields.coveredStuds);
}

Vec2 PieceBuilder::Half() const { return Vec2(float(width), float(depth)) * (kStud / 2) - kGap; }

// Cells are centred about the origin: with a width of 2, columns 0 and 1 lie half a stud to either
// side; with a width of 1, column 0 lies at 0.
Vec2 PieceBuilder::Cell(int column, int row) const {
  return Vec2(float(column) - float(width) / 2 + 0.5f, float(row) - float(depth) / 2 + 0.5f) *
         kStud;
}

// The underside is hollowed only if both the caller and the piece's own `hollow` field allow it.
void PieceBuilder::AddSolid(const ConvexSolid& solid, bool hasHollow) {
  detail.Append(solid.Detailed(kBevel, hasHollow && isHollow));
  plain.Append(solid.Plain());
  standing.Append(solid.Plain());
}

void PieceBuilder::Add(const Geometry& more, const Geometry& plainer) {
  detail.Append(more);
  plain.Append(plainer);
  // Curves keep their outline: their stand-ins square them off.
  standing.Append(more);
}

bool PieceBuilder::IsCovered(int column, int row) const {
  return std::ranges::any_of(covered, [&](Vec2 cell) {
    // The cells are read as floats, so they are rounded before they are compared.
    return int(std::lround(cell.x)) == column && int(std::lround(cell.y)) == row;
  });
}

void PieceBuilder::AddStud(int column, int row, float y) {
  if (IsCovered(column, row)) return;
  const Vec2 at = Cell(column, row);
  detail.Append(StudGeometry(), Compose({at.x, y, at.y}));
  standing.Append(StudGeometry(), Compose({at.x, y, at.y}));
}

// Stands at the origin whatever the width, where `AddStud` at [0, 0] would be off centre on a
// wider piece.
void PieceBuilder::AddMiddleStud(float y) {
  if (IsCovered(0, 0)) return;
  detail.Append(StudGeometry(), Compose({0, y, 0}));
  standing.Append(StudGeometry(), Compose({0, y, 0}));
}

void PieceBuilder::AddStuds() {
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < depth; ++row) AddStud(column, row, Top());
  }
}

void PieceBuilder::AddSideStud(Vec3 base, Vec3 direction) {
  const Vec3 to = Normalized(direction);
  const Vec3 axis = glm::cross(kUp, to);
  // Straight up or down the cross product vanishes and gives no axis to turn about, so up needs no
  // turn and down takes a half turn. The clamp keeps rounding from pushing `acos` out of its
  // range.
  const Quat turn =
      glm::length(axis) < 1e-6f
          ? (to.y > 0 ? Quat() : glm::angleAxis(kPi, kRight))
          : glm::angleAxis(std::acos(glm::clamp(to.y, -1.0f, 1.0f)), Normalized(axis));
  detail.Append(StudGeometry(), Compose(base, turn));
  standing.Append(StudGeometry(), Compose(base, turn));
}

// A 2x4 piece gets 1 x 3 tubes; a piece one stud wide or deep gets none.
void PieceBuilder::AddTubes(const ConvexSolid& solid) {
  if (!isHollow) return;
  for (int column = 1; column < width; ++column) {
    for (int row = 1; row < depth; ++row) {
      // Half a stud back from the cell's middle is the corner that four cells share.
      const Vec2 at = Cell(column, row) - kStud / 2;
      const float height = solid.HollowCeiling(at);
      // The ceiling is asked for at each tube, as it may differ under a slope; where it is too
      // low, the tube is left out.
      if (height <= kWall) continue;
      const ProfilePoint profile[] = {{kTubeRadius, 0, 0, kHollowShade, true},
                                      {kTubeRadius, height, 0, kDeepShade, true}};
      detail.Append(Sweep(CircleOutline(kTubeSides), profile), Compose({at.x, 0, at.y}));
    }
  }
}

std::shared_ptr<Mesh> PieceBuilder::Finish() const {
  return std::make_shared<Mesh>(std::vector{detail}, std::vector{plain}, std::vector{standing});
}

}  // namespace toyshelf
