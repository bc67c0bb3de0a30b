#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "bricks/model_file.h"
#include "level/model/side_type.h"

namespace toyshelf {

class PieceSettings;

/// The room a piece takes in the grid: studs along x and z, plates along y, from `min` up to but
/// not including `max`.
struct GridBox {
  glm::ivec3 min;
  glm::ivec3 max;

  bool Overlaps(const GridBox& other) const;
  /// The side of `other` on which this box lies against it face to face; `None` when it does not.
  SideType TouchSide(const GridBox& other) const;
};

/// What the neighbours of a piece hide of it once the whole model stands.
struct PieceCover {
  /// Grid cells (x, z) of its top that a piece with a full bottom stands on.
  std::vector<glm::ivec2> coveredCells;
  /// Its underside rests on the model's floor, or on full tops over all its footprint.
  bool isUndersideHidden = false;
};

/// Where the pieces of a model file stand, and how each is put on: checked so that every piece
/// after the first rests on or joins one placed before it, and no two share room.
class ModelLayout {
 public:
  /// Throws `AssetError` naming the file and the line of a piece that breaks those rules.
  ModelLayout(const ModelFile& model, const PieceSettings& settings, const std::string& fileName);

  const std::vector<GridBox>& Boxes() const { return boxes; }
  /// The side each piece is put on from: as written, else the first piece it stands against.
  const std::vector<SideType>& Sides() const { return sides; }
  /// The height of each piece in plates.
  const std::vector<int>& Heights() const { return heights; }
  /// For each piece, what the others hide of it; shapes that the settings do not list hide
  /// nothing.
  std::vector<PieceCover> Covers(const ModelFile& model, const PieceSettings& settings) const;

  /// The middle of a box, in units.
  glm::vec3 Center(const GridBox& box) const;
  glm::vec3 Size(const GridBox& box) const;
  /// The whole model's extent, in grid units.
  GridBox Extent() const;

 private:
  float studSize;
  float plateHeight;
  std::vector<GridBox> boxes;
  std::vector<SideType> sides;
  std::vector<int> heights;
};

}  // namespace toyshelf
