#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace toyshelf {

class Material;

/// What the model files take from each shape they may name, until the piece catalogue tells it.
struct PieceShapeInfo {
  int plates = 3;  ///< Height of the shape when a line gives none.
  /// Its bottom fills its footprint, so it hides the studs it stands on.
  bool isBottomFull = true;
  /// Its top is flat across its footprint, so it closes off the underside of what stands on it.
  bool isTopFull = true;
  /// Its one stud stands in the middle of the top, so it is hidden only by a cover over all of it.
  bool isStudInMiddle = false;

  void Describe(Fields& fields) {
    fields("plates", plates)("isBottomFull", isBottomFull)("isTopFull", isTopFull);
    fields("isStudInMiddle", isStudInMiddle);
  }
};

/// How the lines of model files become pieces: the grid, the gap between neighbours, the body and
/// the look. Read from models/pieces.yaml.
class PieceSettings final : public Asset {
 public:
  static std::shared_ptr<PieceSettings> Shared();
  void Describe(Fields& fields) override;

  float studSize = 0.4f;      ///< Units from one stud to the next.
  float plateHeight = 0.16f;  ///< Units; a brick is three plates.
  /// Units left free between neighbours, so that they read as two pieces.
  float gap = 0.02f;
  float bevel = 0.02f;        ///< Of the box that stands in for a shape the catalogue lacks.
  float massPerStud = 0.05f;  ///< Kilograms per stud of footprint and brick of height.
  /// The look of every piece, in its own colour.
  std::shared_ptr<Material> material;
  std::map<std::string, PieceShapeInfo> shapes;
};

}  // namespace toyshelf
