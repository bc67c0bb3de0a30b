#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

namespace toyshelf {

/// One line of a model file: a piece of the catalogue, where it sits and how it is put on. Grid
/// units: studs along x and z, plates along y.
struct ModelPiece {
  int line = 0;        ///< In its file, for messages.
  std::string shape;   ///< A shape of the piece catalogue, as written: "brick", "plate".
  int width = 1;       ///< Studs along its own x, before its turn.
  int depth = 1;       ///< Studs along its own z, before its turn.
  int height = 0;      ///< Plates; 0 when the line leaves the height to the shape.
  std::string colour;  ///< A name of the palette.
  /// The corner of its turned footprint with the least x and z, and the plate its bottom is on.
  int x = 0;
  int y = 0;
  int z = 0;
  int turn = 0;  ///< Degrees about y: 0, 90, 180 or 270.
  /// "up", "down", "left", "right", "forward" or "backward": where it is put on from. Empty when
  /// the line leaves it out.
  std::string side;

  /// Studs along x and z once it is turned.
  int SpanX() const { return turn % 180 == 0 ? width : depth; }
  int SpanZ() const { return turn % 180 == 0 ? depth : width; }
};

/// A model as its text file describes it, in build order, before anything is derived from it:
///
///     # A comment. Settings of the model come first, one `name: value` a line, as in YAML.
///     isInstruction: true
///     # shape  size   colour  x  y  z  [turn]  [side]
///     plate    4x6    leaf    0  0  0
///     brick    1x2x6  coral   0  1  0  90      left
class ModelFile {
 public:
  /// Throws `AssetError` "file:line: message" for a line that does not read.
  static ModelFile Parse(std::string_view text, const std::string& fileName);

  /// A map of the settings, each knowing its line; empty when there are none.
  Data header;
  std::vector<ModelPiece> pieces;
};

/// The sides that a line may name, in the order of the game's side numbers from 1.
inline constexpr std::string_view kModelSides[] = {"up",   "left",     "right",
                                                   "down", "backward", "forward"};

}  // namespace toyshelf
