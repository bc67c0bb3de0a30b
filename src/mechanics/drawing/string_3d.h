#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/labels/char_info.h"

namespace toyshelf {

class Material;

/// Lays a string out as a row of 3D glyph meshes along the world x axis, centred on
/// `meshParentTransform`: each glyph keeps its own width clear on either side, and
/// `distanceBetweenChars` world units more lie between two glyphs. A character without a glyph is
/// left out.
class String3D final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// With `defaultMaterial`.
  void SetString(const std::string& str);
  /// Replaces the glyphs of the previous call.
  void SetString(const std::string& str, const std::shared_ptr<Material>& material);

  const std::vector<Ref<MeshRenderer>>& ExistedMeshs() const { return existedMeshs; }
  /// The row runs the other way, last character first.
  bool IsInverse = false;

 private:
  const CharInfo* Find(char character) const;

  std::vector<CharInfo> allChars;
  Ref<SceneObject> meshParentTransform;
  float charScaleCoefficient = 1;
  float distanceBetweenChars = 0.2f;
  std::shared_ptr<Material> defaultMaterial;

  std::vector<Ref<MeshRenderer>> existedMeshs;
};

}  // namespace toyshelf
