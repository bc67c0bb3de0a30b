#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace toyshelf::author {

/// One child of a glTF model, measured: what will become one piece.
struct GltfPart {
  std::string name;
  /// Of all its meshes and those of the nodes beneath it, in the game's left-handed units.
  Bounds bounds;
  /// The base colour of its first material, as a picture shows it (not linear).
  Color colour = kWhite;
};

/// The children of the model's one root node, or its top nodes when it has several, in order.
/// Throws `std::runtime_error` naming the file when it does not read or holds no mesh.
std::vector<GltfPart> ReadGltf(const std::filesystem::path& file);

}  // namespace toyshelf::author
