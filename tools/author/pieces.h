#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "level/model/object_part.h"

namespace toyshelf {
class Chunk;
class SceneObject;
struct Data;
}  // namespace toyshelf

namespace toyshelf::author {

/// The pieces of one chunk as the check sees them: where each stands and what it looks like.
class Pieces {
 public:
  /// `file` is the chunk's template; a model file also gives each piece its line.
  Pieces(Chunk& chunk, const std::string& file);

  /// Every piece under the chunk, switched on or not, in the order of the tree.
  const std::vector<Ref<ObjectPart>>& All() const { return all; }
  /// The details' pieces, detail after detail.
  std::vector<Ref<ObjectPart>> BuildOrder() const;
  /// The room the piece's body takes in the chunk's space, studs left out.
  Bounds Box(const ObjectPart& part) const;
  int LineOf(const ObjectPart& part, const Data* document) const;

  /// Two pieces with the same look cannot be told apart: the same mesh in the same colours.
  static std::string Look(const ObjectPart& part);
  /// Whether two bodies share room, beyond what rounding leaves.
  static bool Overlap(const Bounds& a, const Bounds& b);
  /// Whether two bodies lie face to face, as a piece on another or one clipped to its side.
  static bool Touch(const Bounds& a, const Bounds& b);

 private:
  Chunk& chunk;
  std::vector<Ref<ObjectPart>> all;
  /// A model file's lines, by the build order that begins each piece's name.
  std::map<int, int> lines;
};

/// A location's parts and scenery stand on its ground, none in another's room.
void CheckLocation(SceneObject& root, const std::string& file, const Data* document,
                   class Findings& findings);

/// The names of the piece catalogue's shapes, sorted.
std::vector<std::string> CatalogueShapes();

/// The footprint of everything drawn under `root`, in the space of `root`.
Bounds DrawnBounds(SceneObject& root, bool withInactive = true);

}  // namespace toyshelf::author
