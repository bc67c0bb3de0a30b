#include <algorithm>
#include <cmath>
#include <vector>

#include "bricks/piece_builder.h"
#include "bricks/sweep.h"
#include "engine/render/mesh.h"

// Pieces turned round the upright axis: round bricks and tiles, cones, domes, eyes, wheels and
// bars, and the lobed plates of plants.

namespace toyshelf {
namespace {

constexpr int kPlainSides = 8;

int SidesFor(int studs) { return studs == 1 ? 12 : studs == 2 ? 20 : 24; }

using Profile = std::vector<ProfilePoint>;

// From the middle of the hollow's ceiling out and down to the rim of the bottom; a flat bottom
// when there is no hollow.
Profile Underside(const PieceBuilder& piece, float radius, float ceiling) {
  const float inner = radius - kWall;
  if (!piece.IsHollow() || ceiling < kWall || inner < kWall)
    return {{0, 0}, {radius, 0, 0, 1, true}};
  return {{0, ceiling, 0, kDeepShade},
          {inner, ceiling, 0, kDeepShade, true},
          {inner, 0, 0, kHollowShade, true},
          {radius, 0, 0, kHollowShade, true}};
}

// Up the side to `top`, round a cut edge, and in to the middle.
void AddSideAndTop(Profile& profile, float radius, float top) {
  profile.push_back({radius, top - kBevel, 0, 1, true});
  profile.push_back({radius, top, kBevel, 1, true, true});
  profile.push_back({0, top});
}

Geometry Plain(float radius, float top) {
  const Profile profile{{0, 0}, {radius, 0, 0, 1, true}, {radius, top, 0, 1, true}, {0, top}};
  return Sweep(CircleOutline(kPlainSides), profile);
}

void AddRoundStuds(PieceBuilder& piece, float radius, float y) {
  for (int column = 0; column < piece.Width(); ++column) {
    for (int row = 0; row < piece.Width(); ++row) {
      if (glm::length(piece.Cell(column, row)) + kStudRadius <= radius + 2 * kGap) {
        piece.AddStud(column, row, y);
      }
    }
  }
}

std::shared_ptr<Mesh> Round(const Data& data, float plates, bool hasStuds) {
  PieceBuilder piece(data, {1, 1, plates}, PieceBuilder::Round);
  const float radius = piece.Half().x;
  Profile profile = Underside(piece, radius, piece.Top() - kWall);
  AddSideAndTop(profile, radius, piece.Top());
  piece.Add(Sweep(CircleOutline(SidesFor(piece.Width())), profile, 2 * radius),
            Plain(radius, piece.Top()));
  if (hasStuds) AddRoundStuds(piece, radius, piece.Top());
  return piece.Finish();
}

// Narrows to a stud's width at the top, where one stud stands.
std::shared_ptr<Mesh> Cone(const Data& data) {
  PieceBuilder piece(data, {1, 1, 3}, PieceBuilder::Round);
  const float radius = piece.Half().x;
  const float tip = std::max(kStudRadius + kBevel, radius * 0.35f);
  Profile profile = Underside(piece, radius, std::min(piece.Top() - kWall, kPlate));
  profile.push_back({radius, kPlate / 3, 0, 1, true});
  profile.push_back({tip, piece.Top() - kBevel, 0, 1, true});
  profile.push_back({tip, piece.Top(), kBevel, 1, true, true});
  profile.push_back({0, piece.Top()});
  const Profile plain{
      {0, 0}, {radius, 0, 0, 1, true}, {tip, piece.Top(), 0, 1, true}, {0, piece.Top()}};
  piece.Add(Sweep(CircleOutline(SidesFor(piece.Width())), profile),
            Sweep(CircleOutline(kPlainSides), plain));
  piece.AddMiddleStud(piece.Top());
  return piece.Finish();
}

// Half a ball on a short upright rim, with a stud on its crown.
std::shared_ptr<Mesh> Dome(const Data& data) {
  PieceBuilder piece(data, {2, 2, 1}, PieceBuilder::Round);
  const float radius = piece.Half().x;
  const float rim = kPlate / 2;
  Profile profile = Underside(piece, radius, rim);
  constexpr int kSegments = 4;
  const float crown = kStudRadius + kBevel;
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = float(i) / kSegments * std::acos(crown / radius);
    profile.push_back({radius * std::cos(angle), rim + radius * std::sin(angle), 0, 1, i == 0});
  }
  const float top = profile.back().y;
  profile.push_back({0, top});
  piece.Add(Sweep(CircleOutline(SidesFor(1) + 4), profile), Plain(radius, top));
  piece.AddMiddleStud(top);
  return piece.Finish();
}

// A round tile with a dark pupil in the middle of its top; its picture spans the top for prints.
std::shared_ptr<Mesh> Eye(const Data& data) {
  PieceBuilder piece(data, {1, 1, 1}, PieceBuilder::Round);
  const float radius = piece.Half().x;
  const float top = piece.Top();
  const float pupil = radius * 0.45f;
  constexpr float kPupilShade = 0.08f;
  Profile profile = Underside(piece, radius, top - kWall);
  profile.push_back({radius, top - kBevel, 0, 1, true});
  profile.push_back({radius, top, kBevel, 1, true, true});
  profile.push_back({pupil, top, 0, 1, true});
  profile.push_back({pupil, top, 0, kPupilShade, true});
  profile.push_back({0, top, 0, kPupilShade});
  piece.Add(Sweep(CircleOutline(SidesFor(piece.Width())), profile, 2 * radius), Plain(radius, top));
  return piece.Finish();
}

// A tyre with a sunken hub, turning about x, its tread resting on y = 0.
std::shared_ptr<Mesh> Wheel(const Data& data) {
  PieceBuilder piece(data, {2, 2, 1}, PieceBuilder::Round);
  const float radius = piece.Half().x;
  const float hub = radius * 0.55f;
  const float width = kStud * 0.7f;
  const float rounding = std::min(width, radius) * 0.25f;
  const float y0 = -width / 2;
  const float y1 = width / 2;
  const float sunk = 0.03f;
  const Profile profile{{0, y0 + sunk, 0, 0.85f},
                        {hub, y0 + sunk, 0, kCreaseShade, true},
                        {hub, y0, 0, kCreaseShade, true},
                        {radius - rounding, y0, 0, 1, true},
                        {radius, y0 + rounding, 0, 1},
                        {radius, y1 - rounding, 0, 1},
                        {radius - rounding, y1, 0, 1, true},
                        {hub, y1, 0, kCreaseShade, true},
                        {hub, y1 - sunk, 0, kCreaseShade, true},
                        {0, y1 - sunk, 0, 0.85f}};
  // The sweep turns about y; the wheel turns about x and stands on a flat of its tread, as does
  // its plainer stand-in.
  const int sides = SidesFor(piece.Width()) - 4;
  const float standing = radius * std::cos(kPi / float(sides));
  const Mat4 onItsSide = Compose({0, standing, 0}, glm::angleAxis(kPi / 2, kForward));
  Geometry detail;
  detail.Append(Sweep(CircleOutline(sides), profile), onItsSide);
  Geometry plain;
  const float outer = standing / std::cos(kPi / kPlainSides);
  const Profile plainProfile{{0, y0}, {outer, y0, 0, 1, true}, {outer, y1, 0, 1, true}, {0, y1}};
  plain.Append(Sweep(CircleOutline(kPlainSides), plainProfile), onItsSide);
  piece.Add(detail, plain);
  return piece.Finish();
}

// A thin upright rod with softened ends, for railings, masts and stalks.
std::shared_ptr<Mesh> Bar(const Data& data) {
  PieceBuilder piece(data, {1, 1, 6}, PieceBuilder::Round);
  constexpr float kRadius = 0.05f;
  constexpr float kRound = 0.015f;
  const float top = piece.Top();
  const Profile profile{{0, 0},
                        {kRadius - kRound, 0, 0, 1, true},
                        {kRadius, kRound, 0, 1, true, true},
                        {kRadius, top - kRound, 0, 1, true},
                        {kRadius - kRound, top, 0, 1, true, true},
                        {0, top}};
  piece.Add(Sweep(CircleOutline(kPlainSides), profile),
            ConvexSolid::Box({-kRadius, 0, -kRadius}, {kRadius, top, kRadius}).Plain());
  return piece.Finish();
}

// A plate whose outline swells into `lobes` rounded leaves or petals round the middle.
std::shared_ptr<Mesh> Lobed(const Data& data, Vec3 defaults, int lobes, float reach,
                            float sharpness) {
  PieceBuilder piece(data, defaults, PieceBuilder::Round);
  const float radius = piece.Half().x + reach;
  std::vector<Vec2> points;
  const int count = lobes * 6;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * float(i) / float(count);
    const float swell = std::pow(0.5f + 0.5f * std::cos(float(lobes) * angle), sharpness);
    const float r = radius * (0.55f + 0.45f * swell);
    points.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  const std::vector<OutlinePoint> outline = SmoothOutline(points);
  const float top = piece.Top();
  const Profile profile{{0, 0, 0, kHollowShade},
                        {1, 0, 0, kHollowShade, true},
                        {1, top - kBevel, 0, 1, true},
                        {1, top, kBevel, 1, true, true},
                        {0, top}};
  piece.Add(Sweep(outline, profile, 2 * radius), Plain(radius * 0.8f, top));
  AddRoundStuds(piece, piece.Half().x + kGap, top);
  return piece.Finish();
}

[[maybe_unused]] const bool areRoundsAdded =
    Mesh::AddShape("round", [](const Data& data) { return Round(data, 3, true); }) &&
    Mesh::AddShape("round_plate", [](const Data& data) { return Round(data, 1, true); }) &&
    Mesh::AddShape("round_tile", [](const Data& data) { return Round(data, 1, false); }) &&
    Mesh::AddShape("cone", Cone) && Mesh::AddShape("dome", Dome) && Mesh::AddShape("eye", Eye) &&
    Mesh::AddShape("wheel", Wheel) && Mesh::AddShape("bar", Bar) &&
    Mesh::AddShape("leaves",
                   [](const Data& data) {
                     return Lobed(data, {2, 2, 1}, 6, 0.08f, 0.6f);
                   }) &&
    Mesh::AddShape("flower", [](const Data& data) {
      return Lobed(data, {1, 1, 1}, 5, 0.1f, 1.0f);
    });

}  // namespace
}  // namespace toyshelf
