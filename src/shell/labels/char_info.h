#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

/// One glyph of the 3D text helper: the character (a text of one letter), and the template of its
/// mesh.
struct CharInfo {
  std::string number;
  Template<MeshRenderer> meshFilterPrefab;

  void Describe(Fields& fields) { fields("number", number)("meshFilterPrefab", meshFilterPrefab); }
};

}  // namespace toyshelf
