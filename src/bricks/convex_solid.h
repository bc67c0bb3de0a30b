#pragma once

#include <vector>

#include "engine/render/geometry.h"

namespace toyshelf {

enum class FaceStyle {
  Bevelled,  ///< Its edges with other bevelled faces are cut back.
  Sharp,     ///< Its edges stay sharp, as where it meets another part of the same piece.
  Hidden,    ///< Not drawn: another part covers it.
};

/// A convex part of a piece, cut out of space by flat faces, in units. It draws itself with softly
/// cut edges and, when asked, hollow from its bottom face (the one at y = 0) up.
class ConvexSolid {
 public:
  /// A box between two corners. Its bottom stays sharp, since it stands on what is below.
  static ConvexSolid Box(Vec3 min, Vec3 max);

  /// Keeps what lies behind the face through `point` that faces along `normal`. A smoothing
  /// group above 0 blends the normals of its faces, to stand for a curve.
  ConvexSolid& Cut(Vec3 normal, Vec3 point, FaceStyle style = FaceStyle::Bevelled,
                   int smoothGroup = 0);

  /// With its edges cut back by `bevel`, and hollow above its bottom when `isHollow`.
  Geometry Detailed(float bevel, bool isHollow) const;
  /// Sharp, closed and without hidden faces: a stand-in for shadows and the distance.
  Geometry Plain() const;
  /// The height of the hollow's ceiling over a point of the bottom, in units.
  float HollowCeiling(Vec2 xz) const;

 private:
  struct Face {
    Vec3 normal;  ///< Of unit length.
    float offset = 0;
    FaceStyle style = FaceStyle::Bevelled;
    int smoothGroup = 0;
    bool isChamfer = false;
  };

  std::vector<Face> WithChamfers(float bevel) const;
  std::vector<Face> Hollow() const;

  std::vector<Face> faces;
};

}  // namespace toyshelf
