/*
 * Lists a material's fields and picks its place in the drawing order.
 */
#include "engine/render/material.h"

namespace toyshelf {

void Material::Describe(Fields& fields) {
  fields("shading", shading)("color", color)("texture", texture)("tiling", tiling)("gloss", gloss)(
      "metal", metal)("isDoubleSided", isDoubleSided)("renderQueue", renderQueue)("floats", floats)(
      "textures", textures);
}

// A lit material with alpha 0.5 gets 3000, but a nonzero `renderQueue` overrides even glass.
int Material::Queue() const {
  if (renderQueue != 0) return renderQueue;
  const bool isSeeThrough =
      shading == Shading::Glass || shading == Shading::Additive || color.a < 1;
  return isSeeThrough ? kTransparentQueue : kOpaqueQueue;
}

REGISTER_ASSET(Material);

}  // namespace toyshelf
