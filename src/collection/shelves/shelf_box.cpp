/*
 * Changes what a box's printed face shows by replacing its renderer's whole material list with one
 * copy, so whatever else uses the source material keeps its look.
 */
#include "collection/shelves/shelf_box.h"

#include "engine/render/mesh_renderer.h"

namespace toyshelf {

void ShelfBox::Describe(Fields& fields) {
  fields("meshRenderer", meshRenderer)("boxTexture", boxTexture);
}

void ShelfBox::SetBoxMaterial(const std::shared_ptr<Material>& newMaterial) {
  if (!newMaterial) return;
  meshRenderer->materials = {newMaterial->Copy()};
}

void ShelfBox::SetBoxTexture(const std::shared_ptr<Texture>& texture) {
  const std::shared_ptr<Material>& current = meshRenderer->SlotMaterial(0);
  // With slot 0 empty, a default material takes the picture.
  const std::shared_ptr<Material> copy = current ? current->Copy() : std::make_shared<Material>();
  copy->textures[LOCATION_BOX_TEXTURE_NAME] = texture;
  copy->texture = texture;
  meshRenderer->materials = {copy};
  boxTexture = texture;
}

REGISTER_COMPONENT(ShelfBox);

}  // namespace toyshelf
