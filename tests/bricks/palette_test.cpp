/*
 * Walks the whole piece palette to check the material made for each colour, and samples two
 * colours for brightness. Materials are looked up by colour name, and a name outside the palette
 * gives none.
 */
#include "bricks/palette.h"

#include "engine/render/material.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class PaletteTest : public AppTest {};

TEST_F(PaletteTest, GivesOneSharedMaterialForEachColour) {
  const auto palette = PiecePalette::Get();
  EXPECT_GE(palette->colors.size(), 24u);
  int glassy = 0;
  for (const auto& [name, color] : palette->colors) {
    SCOPED_TRACE(name);
    const auto material = PieceMaterial(name);
    ASSERT_TRUE(material);
    // Compares pointers, so a second lookup must hand back the same object and not an equal copy.
    EXPECT_EQ(material, PieceMaterial(name));
    EXPECT_EQ(material->color, color);
    EXPECT_EQ(material->shading, color.a < 1 ? Shading::Glass : Shading::Lit);
    glassy += color.a < 1;
  }
  EXPECT_GE(glassy, 4);
  EXPECT_FALSE(PieceMaterial("plaid"));
}

TEST_F(PaletteTest, HoldsDarkAndLightPlastics) {
  const auto palette = PiecePalette::Get();
  const auto brightness = [&](const char* name) {
    const Color c = palette->colors.at(name);
    return (c.r + c.g + c.b) / 3;
  };
  EXPECT_LT(brightness("black"), 0.2f);
  EXPECT_GT(brightness("white"), 0.9f);
}

}  // namespace
}  // namespace toyshelf
