#pragma once

#include <memory>
#include <vector>

#include "bricks/convex_solid.h"
#include "bricks/dimensions.h"
#include "engine/assets/fields.h"
#include "engine/render/geometry.h"

namespace toyshelf {

class Mesh;

/// What every piece reads beside its `shape`:
///
///     {shape: brick, size: [2, 4, 3], coveredStuds: [[0, 0], [1, 0]], hollow: false}
///
/// `size` counts studs across (x), studs deep (z) and plates high; a shape may read fewer.
struct PieceFields {
  std::vector<int> size;
  /// Top studs that something stands on, as [column, row] from the corner at -x, -z. They are left
  /// out, as their triangles would never be seen.
  std::vector<Vec2> coveredStuds;
  /// False when the underside is covered, which leaves out the hollow and its tubes.
  bool hollow = true;

  void Describe(Fields& fields) {
    fields("size", size)("coveredStuds", coveredStuds)("hollow", hollow);
  }
};

/// Gathers the detailed and the plain geometry of one piece, centred over the origin with its
/// bottom at y = 0, in units; and for a piece standing among many on a shelf, the plain solids
/// with the studs and curves, which still show there where bevels and the hollow underneath do
/// not.
class PieceBuilder {
 public:
  enum Footprint {
    Rectangle,  ///< `size` is [across, deep, plates].
    Round,  ///< `size` is [studs across, plates], or [across, across, plates]; `defaults` gives x,
            ///< z.
  };

  /// Reads the fields; where `size` leaves a number out, `defaults` gives it. Sizes must be at
  /// least 1 and at most 32.
  PieceBuilder(const Data& data, Vec3 defaults, Footprint footprint = Rectangle);

  int Width() const { return width; }
  int Depth() const { return depth; }
  int Plates() const { return plates; }
  bool IsHollow() const { return isHollow; }
  /// Half the room that the piece fills across (x) and deep (z): its studs' pitch less the gap
  /// that keeps it from its neighbours.
  Vec2 Half() const;
  float Top() const { return float(plates) * kPlate; }
  /// The middle of the top stud at [column, row], from the corner at -x, -z.
  Vec2 Cell(int column, int row) const;

  void AddSolid(const ConvexSolid& solid, bool isHollow = true);
  /// Geometry that has a stand-in of its own; either may be empty.
  void Add(const Geometry& detail, const Geometry& plain);
  /// A stud on top of that cell, standing at height `y`; left out when covered.
  void AddStud(int column, int row, float y);
  /// A stud in the middle of a round top, which counts as the cell [0, 0].
  void AddMiddleStud(float y);
  /// A stud on each cell of the top.
  void AddStuds();
  /// A stud that stands out of a face: its foot at `base`, pointing along `direction`.
  void AddSideStud(Vec3 base, Vec3 direction);
  /// Tubes under the hollow of `solid`, between each four studs, as a real toy grips studs.
  void AddTubes(const ConvexSolid& solid);

  std::shared_ptr<Mesh> Finish() const;

 private:
  bool IsCovered(int column, int row) const;

  int width = 1;
  int depth = 1;
  int plates = 1;
  bool isHollow = true;
  std::vector<Vec2> covered;
  Geometry detail;
  Geometry plain;
  Geometry standing;
};

}  // namespace toyshelf
