/*
 * Lays out text in a label and checks line breaks, automatic size, alignment, the quads it draws
 * and the font atlas behind them. The fixture's label sits in a canvas whose reference resolution
 * is half the screen, so a font size of 20 covers 40 pixels. Letters are read straight after a
 * change of text or size, with no refresh between. The atlas test works on the font alone, and the
 * last test spawns text outside the canvas to see it drawn in the world.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_rect.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class TextTest : public AppTest {
 protected:
  TextTest()
      : canvas(Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [270, 480]}
children:
  - name: Label
    UiRect: {sizeDelta: [200, 100]}
    Text: {fontSize: 20, alignment: TopLeft}
)")),
        label(canvas->Find("Label")->Get<Text>()) {}

  // The label's anchors coincide, so the size delta is its full size and `size` is the room the
  // text gets.
  void Set(const std::string& text, Vec2 size) {
    label->text = text;
    label->object->Get<UiRect>()->SetSizeDelta(size);
  }

  /// The text of each line.
  std::vector<std::u32string> Lines() const {
    // Code points, not bytes, are collected, so a Chinese character counts as one letter.
    std::vector<std::u32string> lines(label->LineCount());
    for (const Text::Letter& letter : label->Letters()) lines[letter.line] += letter.code;
    return lines;
  }

  /// Whether every letter lies within the label's rect.
  bool FitsItsRect() const {
    const Rect area = label->object->Get<UiRect>()->LocalRect();
    return std::ranges::all_of(label->Letters(), [&](const Text::Letter& letter) {
      return letter.box.min.x >= area.min.x - 1e-3f && letter.box.max.x <= area.max.x + 1e-3f &&
             letter.box.min.y >= area.min.y - 1e-3f && letter.box.max.y <= area.max.y + 1e-3f;
    });
  }

  Ref<SceneObject> canvas;
  Ref<Text> label;
};

TEST_F(TextTest, LinesBreakAtSpacesBetweenChineseCharactersAndInsideLongWords) {
  // Each case sets a width in ems of the font size.
  const struct {
    std::string text;
    float ems;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"我们一起来拼搭小景", 4.2f, {U"我们一起", U"来拼搭小", U"景"}},
      // A comma does not start a line; the character before it comes along.
      {"你好，世界", 2.2f, {U"你", U"好，", U"世界"}},
      // Letters differ in width: only check that no line is too long and none is lost.
      {"extraordinarily", 3, {}},
      {"拼搭 toys\nsecond", 20, {U"拼搭 toys", U"second"}},
  };
  // Latin lines as wide as their longest line.
  Set("the tiny", {200, 400});
  Set("build the tiny toys", {label->PreferredSize(0).x + 0.01f, 400});
  EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"build", U"the tiny", U"toys"}));

  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    // One em is the font size of 20: 4.2 ems are 84 units, room for four full-width characters of
    // 20 but not for five.
    Set(test.text, {test.ems * 20, 400});
    // An empty list marks a word broken at places that depend on the font. Joining the lines shows
    // that no letter was lost or doubled.
    if (test.lines.empty()) {
      std::u32string joined;
      for (const auto& line : Lines()) joined += line;
      EXPECT_EQ(joined, U"extraordinarily");
      EXPECT_GT(label->LineCount(), 2);
    } else {
      EXPECT_EQ(Lines(), test.lines);
    }
    EXPECT_TRUE(FitsItsRect());
  }
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
  label->isAutoSize = true;
  label->minFontSize = 8;
  label->maxFontSize = 40;
  Set("short", {200, 100});
  // Where the largest size fits it is taken exactly, not merely approached.
  EXPECT_EQ(label->AppliedFontSize(), 40);

  Set("a much longer label that cannot stay at the largest size", {200, 100});
  const float size = label->AppliedFontSize();
  EXPECT_LT(size, 40);
  EXPECT_GT(size, 8);
  EXPECT_TRUE(FitsItsRect());
  // A little larger and it would not.
  label->minFontSize = label->maxFontSize = size * 1.05f;
  EXPECT_FALSE(FitsItsRect());

  label->minFontSize = 8;
  label->maxFontSize = 40;
  // Far too much text for the rect at any allowed size: the minimum holds, even though the letters
  // then spill over.
  Set(std::string(2000, 'x'), {200, 100});
  EXPECT_EQ(label->AppliedFontSize(), 8);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRect) {
  Set("ab", {200, 100});
  const Rect area = label->object->Get<UiRect>()->LocalRect();
  // The fraction tells how much of the spare room lies left of and below the text. Top left has
  // none to the left and all of it below, hence 0 and 1.
  for (const auto& [align, fraction] : std::map<Align, Vec2>{
           {Align::TopLeft, {0, 1}}, {Align::Center, {0.5f, 0.5f}}, {Align::BottomRight, {1, 0}}}) {
    label->alignment = align;
    const auto letters = label->Letters();
    // The first letter's lower corner and the last one's upper corner bound the text only because
    // it is a single line.
    const Rect box{letters.front().box.min, letters.back().box.max};
    const Vec2 room = area.Size() - box.Size();
    EXPECT_NEAR(box.min.x, area.min.x + room.x * fraction.x, 1e-3f);
    EXPECT_NEAR(box.min.y, area.min.y + room.y * fraction.y, 1e-3f);
  }
}

TEST_F(TextTest, LettersAreDrawnAtTheirSizeOnScreenWithOutlineAndShadowBeneath) {
  auto style = std::make_shared<TextStyle>();
  style->outlineWidth = 0.1f;
  style->shadowColor = kBlack.WithAlpha(0.5f);
  style->shadowOffset = {0.05f, -0.05f};
  Set("好A", {200, 100});
  std::vector<OverlayItem> plain;
  canvas->Get<Canvas>()->Gather(plain);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_TRUE(plain[0].isCoverage);
  // Two letters of four corners each, with no outline or shadow yet.
  ASSERT_EQ(plain[0].geometry.vertices.size(), 8u);

  // One atlas pixel to a screen pixel: crisp.
  const Geometry& quads = plain[0].geometry;
  const Vec2 atlas = plain[0].texture->Size();
  const float screenWidth = quads.vertices[2].position.x - quads.vertices[0].position.x;
  // Texture coordinates run from 0 to 1 across the atlas, so multiplying by its size gives the
  // letter's width in atlas pixels.
  const float atlasWidth = (quads.vertices[2].uv.x - quads.vertices[0].uv.x) * atlas.x;
  EXPECT_NEAR(screenWidth, atlasWidth, 0.01f);
  // Corners on whole pixels keep the sampling from blurring the edges.
  for (const Vertex& corner : quads.vertices) {
    EXPECT_NEAR(corner.position.x, std::round(corner.position.x), 0.05f);
    EXPECT_NEAR(corner.position.y, std::round(corner.position.y), 0.05f);
  }

  label->style = style;
  std::vector<OverlayItem> styled;
  canvas->Get<Canvas>()->Gather(styled);
  ASSERT_EQ(styled.size(), 1u);
  const auto& vertices = styled[0].geometry.vertices;
  // Three layers of two letters with four corners each: 3 * 2 * 4 = 24. Later vertices draw over
  // earlier ones, so the shadow holds 0 to 7, the outline 8 to 15 and the letters 16 to 23.
  ASSERT_EQ(vertices.size(), 24u);
  EXPECT_EQ(vertices[0].color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(vertices[8].color, kBlack);
  EXPECT_EQ(vertices[16].color, kWhite);
  // The outline's letter is wider than the letter.
  EXPECT_GT(vertices[10].position.x - vertices[8].position.x,
            vertices[18].position.x - vertices[16].position.x);
}

TEST_F(TextTest, TheAtlasTakesNewLettersInPlace) {
  Font* font = Font::Get(false);
  ASSERT_NE(font, nullptr);
  font->Draw(U'好', 30, 0);
  const Sprite atlas = font->CoverageAtlas();
  // The version is the mark for later: it must stay put while no letter is added and rise once
  // some are.
  const int version = atlas->Version();
  EXPECT_EQ(font->CoverageAtlas()->Version(), version) << "nothing new, nothing to copy";

  font->Draw(U'玩', 30, 0);
  font->Draw(U'具', 41, 2);
  // Anyone already holding the atlas keeps a valid texture, because new letters go into the same
  // object.
  EXPECT_EQ(font->CoverageAtlas(), atlas);
  EXPECT_GT(atlas->Version(), version);
  // Made whole for the first time, the world's atlas agrees with the one that caught up.
  const std::vector<uint8_t>& caughtUp = atlas->Pixels();
  const std::vector<uint8_t>& whole = font->AlphaAtlas()->Pixels();
  ASSERT_EQ(caughtUp.size(), whole.size());
  size_t covered = 0;
  for (size_t i = 0; i < caughtUp.size(); i += 4) {
    // The same coverage sits in the first byte of a pixel in one atlas and in the fourth, the
    // alpha, in the other.
    ASSERT_EQ(caughtUp[i], whole[i + 3]) << "pixel " << i / 4;
    covered += caughtUp[i] > 0;
  }
  // Two blank atlases would agree as well, so this makes sure that letters were really drawn.
  EXPECT_GT(covered, 300u);
}

TEST_F(TextTest, TextOutsideACanvasStandsInTheWorld) {
  const Ref<SceneObject> sign = Spawn(R"(
name: Sign
position: [1, 2, 3]
UiRect: {sizeDelta: [100, 20]}
Text: {text: "拼搭", fontSize: 10}
)");
  const auto& shown = Drawable::Shown();
  // Outside a canvas the text is listed among the world's drawables, so it is looked up there by
  // its address.
  const auto found = std::ranges::find_if(
      shown, [&](const Drawable* drawable) { return drawable == sign->Get<Text>().Get(); });
  ASSERT_NE(found, shown.end());
  std::vector<DrawItem> items;
  (*found)->Gather(items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].material->shading, Shading::Unlit);
  // Letters have soft edges to blend with what lies behind them, so they belong in the transparent
  // queue or later.
  EXPECT_GE(items[0].material->renderQueue, Material::kTransparentQueue);
  // Two letters, each a quad of two triangles.
  EXPECT_EQ(items[0].mesh->SubMeshes()[0].TriangleCount(), 4);

  // Ten points make a unit: two letters of 10 points span about two units, centred on the object.
  const Bounds bounds = items[0].mesh->SubMeshes()[0].Measure().Transformed(items[0].matrix);
  EXPECT_NEAR(bounds.Size().x, 2, 0.3f);
  EXPECT_NEAR(bounds.Center().x, 1, 0.1f);
  EXPECT_NEAR(bounds.Center().y, 2, 0.2f);

  // Under a canvas the same text is UI instead.
  sign->SetParent(canvas);
  // Cleared first, so that an empty list afterwards can only mean that the text added nothing.
  items.clear();
  (*found)->Gather(items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace toyshelf
