/*
 * Looks colours up in the palette asset and makes a shared material for each name, its opacity
 * choosing between glass and lit plastic.
 */
#include "bricks/palette.h"

#include <string>

#include "engine/render/material.h"

namespace toyshelf {

std::shared_ptr<PiecePalette> PiecePalette::Get() {
  const auto palette = Assets::Load<PiecePalette>("bricks/palette");
  if (!palette) throw AssetError("bricks/palette.yaml: the pieces' palette is missing");
  return palette;
}

std::shared_ptr<Material> PieceMaterial(std::string_view colorName) {
  const std::shared_ptr<PiecePalette> palette = PiecePalette::Get();
  // `found` points into the palette's map, so `palette` must be held for as long as it is used.
  const auto found = palette->colors.find(std::string(colorName));
  if (found == palette->colors.end()) return nullptr;
  // The maker captures locals by reference, so it must not be kept beyond this call.
  return Assets::Cached<Material>("piece colour " + found->first, [&] {
    auto material = std::make_shared<Material>();
    material->color = found->second;
    const bool isGlass = found->second.a < 1;
    material->shading = isGlass ? Shading::Glass : Shading::Lit;
    material->gloss = isGlass ? palette->glassGloss : palette->gloss;
    return material;
  });
}

}  // namespace toyshelf
