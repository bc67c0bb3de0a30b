#include "bricks/piece_builder.h"
#include "engine/render/mesh.h"

// Pieces with sloped faces. Each slope falls towards the front (-z) and, for corners, the left
// (-x), ending in a short upright lip as a real toy's does.

namespace toyshelf {
namespace {

constexpr float kLip = 0.05f;
// Facets of a curve, blended into one smooth surface.
constexpr int kCurveFacets = 6;
constexpr int kCurve = 1;

// The face through two points, running along `along`, that faces towards `outward`.
Vec3 NormalThrough(Vec3 a, Vec3 b, Vec3 along, Vec3 outward) {
  const Vec3 normal = Normalized(glm::cross(b - a, along));
  return glm::dot(normal, outward) < 0 ? -normal : normal;
}

// Where the flat top starts: the front of the back row, or the back itself for a single row.
float FlatFrom(int count, float half) { return count > 1 ? half - kStud + 2 * kGap : half; }

ConvexSolid Base(const PieceBuilder& piece) {
  const Vec2 half = piece.Half();
  return ConvexSolid::Box({-half.x, 0, -half.y}, {half.x, piece.Top(), half.y});
}

// A slope down to the front: `lip` high at the front, level with the top from `flat` back.
void CutFront(ConvexSolid& solid, const PieceBuilder& piece, float flat, int smoothGroup = 0) {
  const float front = -piece.Half().y;
  const Vec3 low(0, kLip, front);
  const Vec3 high(0, piece.Top(), flat);
  solid.Cut(NormalThrough(low, high, kRight, kUp - kForward), low, FaceStyle::Bevelled,
            smoothGroup);
}

void CutLeft(ConvexSolid& solid, const PieceBuilder& piece, float flat) {
  const Vec3 low(-piece.Half().x, kLip, 0);
  const Vec3 high(flat, piece.Top(), 0);
  solid.Cut(NormalThrough(low, high, kForward, kUp - kRight), low);
}

// The underside rises to the front: level with the bottom behind `flat`, `lip` below the top at
// the front.
void CutUnderFront(ConvexSolid& solid, const PieceBuilder& piece, float flat) {
  const Vec3 low(0, 0, flat);
  const Vec3 high(0, piece.Top() - kLip, -piece.Half().y);
  solid.Cut(NormalThrough(low, high, kRight, -kUp - kForward), low);
}

void CutUnderLeft(ConvexSolid& solid, const PieceBuilder& piece, float flat) {
  const Vec3 low(flat, 0, 0);
  const Vec3 high(-piece.Half().x, piece.Top() - kLip, 0);
  solid.Cut(NormalThrough(low, high, kForward, -kUp - kRight), low);
}

std::shared_ptr<Mesh> Finish(PieceBuilder& piece, const ConvexSolid& solid) {
  piece.AddSolid(solid);
  piece.AddTubes(solid);
  return piece.Finish();
}

std::shared_ptr<Mesh> Slope(const Data& data) {
  PieceBuilder piece(data, {1, 2, 3});
  ConvexSolid solid = Base(piece);
  CutFront(solid, piece, FlatFrom(piece.Depth(), piece.Half().y));
  if (piece.Depth() > 1) {
    for (int column = 0; column < piece.Width(); ++column) {
      piece.AddStud(column, piece.Depth() - 1, piece.Top());
    }
  }
  return Finish(piece, solid);
}

std::shared_ptr<Mesh> InvertedSlope(const Data& data) {
  PieceBuilder piece(data, {1, 2, 3});
  ConvexSolid solid = Base(piece);
  CutUnderFront(solid, piece, piece.Depth() > 1 ? FlatFrom(piece.Depth(), piece.Half().y) : 0);
  piece.AddStuds();
  return Finish(piece, solid);
}

std::shared_ptr<Mesh> CornerSlope(const Data& data) {
  PieceBuilder piece(data, {2, 2, 3});
  ConvexSolid solid = Base(piece);
  CutFront(solid, piece, FlatFrom(piece.Depth(), piece.Half().y));
  CutLeft(solid, piece, FlatFrom(piece.Width(), piece.Half().x));
  if (piece.Width() > 1 && piece.Depth() > 1) {
    piece.AddStud(piece.Width() - 1, piece.Depth() - 1, piece.Top());
  }
  return Finish(piece, solid);
}

std::shared_ptr<Mesh> InvertedCornerSlope(const Data& data) {
  PieceBuilder piece(data, {2, 2, 3});
  ConvexSolid solid = Base(piece);
  CutUnderFront(solid, piece, FlatFrom(piece.Depth(), piece.Half().y));
  CutUnderLeft(solid, piece, FlatFrom(piece.Width(), piece.Half().x));
  piece.AddStuds();
  return Finish(piece, solid);
}

// A quarter of an ellipse, bulging up, from the lip at the front to the top at the back.
std::shared_ptr<Mesh> CurvedSlope(const Data& data) {
  PieceBuilder piece(data, {1, 2, 2});
  ConvexSolid solid = Base(piece);
  const float half = piece.Half().y;
  const auto at = [&](int facet) {
    const float t = float(facet) / kCurveFacets * kPi / 2;
    return Vec3(0, kLip + (piece.Top() - kLip) * std::cos(t), half - 2 * half * std::sin(t));
  };
  for (int facet = 0; facet < kCurveFacets; ++facet) {
    solid.Cut(NormalThrough(at(facet), at(facet + 1), kRight, kUp - kForward), at(facet),
              FaceStyle::Bevelled, kCurve);
  }
  return Finish(piece, solid);
}

// Two slopes that meet in a ridge along the middle, for the top of a roof.
std::shared_ptr<Mesh> Ridge(const Data& data) {
  PieceBuilder piece(data, {1, 2, 2});
  ConvexSolid solid = Base(piece);
  const float half = piece.Half().y;
  const Vec3 top(0, piece.Top(), 0);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 low(0, kLip, side * half);
    solid.Cut(NormalThrough(low, top, kRight, kUp + kForward * side), low);
  }
  return Finish(piece, solid);
}

// A plate cut off on a slant in plan, from its back left corner to its front a stud short of
// the right: the tip of a wing or a boat.
std::shared_ptr<Mesh> Wedge(const Data& data) {
  PieceBuilder piece(data, {2, 3, 1});
  ConvexSolid solid = Base(piece);
  const Vec2 half = piece.Half();
  const Vec3 back(-half.x, 0, half.y);
  const Vec3 front(half.x - (piece.Width() > 1 ? kStud : half.x), 0, -half.y);
  const Vec3 normal = NormalThrough(back, front, kUp, -kRight - kForward);
  solid.Cut(normal, back);
  for (int column = 0; column < piece.Width(); ++column) {
    for (int row = 0; row < piece.Depth(); ++row) {
      const Vec2 cell = piece.Cell(column, row);
      const float inside = glm::dot(normal, back - Vec3(cell.x, 0, cell.y));
      if (inside > kStudRadius + kBevel) piece.AddStud(column, row, piece.Top());
    }
  }
  return Finish(piece, solid);
}

[[maybe_unused]] const bool areSlopesAdded =
    Mesh::AddShape("slope", Slope) && Mesh::AddShape("slope_inverted", InvertedSlope) &&
    Mesh::AddShape("slope_corner", CornerSlope) &&
    Mesh::AddShape("slope_corner_inverted", InvertedCornerSlope) &&
    Mesh::AddShape("slope_curved", CurvedSlope) && Mesh::AddShape("ridge", Ridge) &&
    Mesh::AddShape("wedge", Wedge);

}  // namespace
}  // namespace toyshelf
