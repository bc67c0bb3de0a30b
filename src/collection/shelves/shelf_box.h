#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace toyshelf {

class Material;
class MeshRenderer;
class Texture;

/// A closed box on a shelf: the box of a level not yet built, printed with its location's
/// picture, or the shared box of random parts. `meshRenderer` draws the printed face.
class ShelfBox final : public Component {
 public:
  /// The material's slot for the location's picture. The printed face shows its material's main
  /// picture, so the picture goes there as well.
  static constexpr const char* LOCATION_BOX_TEXTURE_NAME = "_LocationTexture";

  void Describe(Fields& fields) override;

  /// The printed face gets a copy of `newMaterial`, its own from then on.
  void SetBoxMaterial(const std::shared_ptr<Material>& newMaterial);
  /// The printed face gets a copy of its material showing `texture`, which the box keeps.
  void SetBoxTexture(const std::shared_ptr<Texture>& texture);

  const std::shared_ptr<Texture>& BoxTexture() const { return boxTexture; }
  Ref<MeshRenderer> Renderer() const { return meshRenderer; }
  bool IsRandomBox() const { return isRandomBox; }
  void SetIsRandomBox(bool value) { isRandomBox = value; }

 private:
  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Texture> boxTexture;
  bool isRandomBox = false;
};

}  // namespace toyshelf
