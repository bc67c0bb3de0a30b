#include <cmath>

#include "bricks/piece_builder.h"
#include "bricks/sweep.h"
#include "engine/render/mesh.h"

// Pieces for buildings and gardens, each one stud deep: arches, window and door frames, the glass
// that fills a window (a piece of its own, in a glassy colour, at the window's place), and fences.

namespace toyshelf {
namespace {

constexpr int kArchFacets = 6;
constexpr float kFrame = 0.09f;  ///< The width of a frame's uprights.

// A box whose upright faces across z are bevelled and whose others are as given.
ConvexSolid Block(Vec3 min, Vec3 max, FaceStyle bottom, FaceStyle top, FaceStyle left,
                  FaceStyle right) {
  ConvexSolid solid;
  solid.Cut(-kUp, min, bottom)
      .Cut(kUp, max, top)
      .Cut(-kRight, min, left)
      .Cut(kRight, max, right)
      .Cut(-kForward, min)
      .Cut(kForward, max);
  return solid;
}

constexpr FaceStyle kBevelled = FaceStyle::Bevelled;
constexpr FaceStyle kSharp = FaceStyle::Sharp;
constexpr FaceStyle kHidden = FaceStyle::Hidden;

// Two legs a stud wide, and a span between them whose underside is half an ellipse.
std::shared_ptr<Mesh> Arch(const Data& data) {
  PieceBuilder piece(data, {4, 1, 3});
  const Vec2 half = piece.Half();
  const float top = piece.Top();
  const float opening = std::max(half.x - kStud + 2 * kGap, kStud / 4);
  const float crown = top - kPlate * 0.75f;
  const float rise = std::min(opening, crown);
  const float spring = crown - rise;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 outer(side * half.x, 0, -half.y);
    const Vec3 inner(side * opening, top, half.y);
    const ConvexSolid leg = side < 0 ? Block(outer, inner, kSharp, kBevelled, kBevelled, kSharp)
                                     : Block({inner.x, 0, -half.y}, {outer.x, top, half.y}, kSharp,
                                             kBevelled, kSharp, kBevelled);
    piece.AddSolid(leg);
  }
  const auto arc = [&](int i) {
    const float angle = kPi * float(i) / kArchFacets;
    return Vec3(-opening * std::cos(angle), spring + rise * std::sin(angle), 0);
  };
  for (int i = 0; i < kArchFacets; ++i) {
    const Vec3 a = arc(i);
    const Vec3 b = arc(i + 1);
    ConvexSolid span =
        Block({a.x, spring - 1, -half.y}, {b.x, top, half.y}, kHidden, kBevelled, kHidden, kHidden);
    const Vec3 down = Normalized(glm::cross(b - a, kForward));
    span.Cut(down.y < 0 ? down : -down, a);
    piece.AddSolid(span, false);
  }
  piece.AddStuds();
  return piece.Finish();
}

// The rails and uprights round an opening, with studs on the top rail.
void AddFrame(PieceBuilder& piece) {
  const Vec2 half = piece.Half();
  const float top = piece.Top();
  // The rails meet the uprights with sharp edges, so that no notch shows where they join.
  const ConvexSolid bottom =
      Block({-half.x, 0, -half.y}, {half.x, kPlate, half.y}, kSharp, kSharp, kBevelled, kBevelled);
  piece.AddSolid(bottom);
  piece.AddTubes(bottom);
  piece.AddSolid(Block({-half.x, top - kPlate, -half.y}, {half.x, top, half.y}, kSharp, kBevelled,
                       kBevelled, kBevelled),
                 false);
  for (const float side : {-1.0f, 1.0f}) {
    const float outer = side * half.x;
    const float inner = side * (half.x - kFrame);
    piece.AddSolid(Block({std::min(outer, inner), kPlate, -half.y},
                         {std::max(outer, inner), top - kPlate, half.y}, kHidden, kHidden,
                         kBevelled, kBevelled),
                   false);
  }
  piece.AddStuds();
}

std::shared_ptr<Mesh> Window(const Data& data) {
  PieceBuilder piece(data, {2, 1, 6});
  AddFrame(piece);
  return piece.Finish();
}

// Fills a window's opening, reaching a little into its frame.
std::shared_ptr<Mesh> Pane(const Data& data) {
  PieceBuilder piece(data, {2, 1, 6});
  constexpr float kThickness = 0.04f;
  constexpr float kInto = 0.02f;
  const float x = piece.Half().x - kFrame + kInto;
  const ConvexSolid glass = Block({-x, kPlate - kInto, -kThickness / 2},
                                  {x, piece.Top() - kPlate + kInto, kThickness / 2}, kBevelled,
                                  kBevelled, kBevelled, kBevelled);
  piece.Add(glass.Detailed(kBevel / 2, false), glass.Plain());
  return piece.Finish();
}

// A frame with a door in it, a little thinner than the frame, with a knob on its front.
std::shared_ptr<Mesh> Door(const Data& data) {
  PieceBuilder piece(data, {2, 1, 9});
  AddFrame(piece);
  const float x = piece.Half().x - kFrame - kGap;
  constexpr float kThickness = 0.12f;
  const float low = kPlate + kGap;
  const float high = piece.Top() - kPlate - kGap;
  piece.AddSolid(Block({-x, low, -kThickness / 2}, {x, high, kThickness / 2}, kBevelled, kBevelled,
                       kBevelled, kBevelled),
                 false);
  constexpr float kKnob = 0.035f;
  const ProfilePoint knob[] = {
      {kKnob, 0, 0, kCreaseShade, true}, {kKnob, 0.03f, 0, 1}, {0, 0.045f}};
  Geometry detail;
  detail.Append(
      Sweep(CircleOutline(6), knob),
      Compose({x - 0.07f, (low + high) / 2, -kThickness / 2}, glm::angleAxis(-kPi / 2, kRight)));
  piece.Add(detail, {});
  return piece.Finish();
}

// Pointed pickets on a plate, held by two rails behind them.
std::shared_ptr<Mesh> Fence(const Data& data) {
  PieceBuilder piece(data, {4, 1, 4});
  const Vec2 half = piece.Half();
  const float top = piece.Top();
  const ConvexSolid base = Block({-half.x, 0, -half.y}, {half.x, kPlate, half.y}, kSharp, kBevelled,
                                 kBevelled, kBevelled);
  piece.AddSolid(base);
  constexpr float kPicket = 0.07f;
  constexpr float kThin = 0.03f;
  for (int column = 0; column < piece.Width(); ++column) {
    const float x = piece.Cell(column, 0).x;
    ConvexSolid picket = Block({x - kPicket, kPlate, -kThin}, {x + kPicket, top, kThin}, kHidden,
                               kBevelled, kBevelled, kBevelled);
    const Vec3 tip(x, top, 0);
    picket.Cut({-1, 1, 0}, tip).Cut({1, 1, 0}, tip);
    piece.AddSolid(picket, false);
  }
  for (const float at : {0.35f, 0.75f}) {
    const float y = kPlate + (top - kPlate - kPicket) * at;
    piece.AddSolid(Block({-half.x + kBevel, y, kThin}, {half.x - kBevel, y + 0.05f, kThin + 0.05f},
                         kBevelled, kBevelled, kBevelled, kBevelled),
                   false);
  }
  return piece.Finish();
}

[[maybe_unused]] const bool areBuildingPartsAdded =
    Mesh::AddShape("arch", Arch) && Mesh::AddShape("window", Window) &&
    Mesh::AddShape("pane", Pane) && Mesh::AddShape("door", Door) && Mesh::AddShape("fence", Fence);

}  // namespace
}  // namespace toyshelf
