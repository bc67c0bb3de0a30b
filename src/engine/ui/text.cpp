/*
 * Turns a string into textured quads, for a canvas through Draw or for the world through Gather.
 * Both take their letters from Laid, which keeps one layout until a field or the rect changes, and
 * both have Build turn those letters into quads. The font's atlas may begin anew while letters are
 * being drawn into it, so both compare the font's generation before and after Build and build
 * again when it has moved.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {
namespace {

// Letters in the world are drawn this many pixels to the em, whatever their distance.
constexpr int kWorldPixels = 64;
// Bounds for the pixels to the em in Draw. They limit only the picture: the quads keep the
// layout's size, so a letter covering 300 pixels is a 200 pixel picture stretched.
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 200;

}  // namespace

// The fields and rect that a layout was made from, beside the layout itself. Color and style are
// left out, since neither moves a letter.
struct Text::Cache {
  std::string text;
  float fontSize;
  float minFontSize;
  float maxFontSize;
  bool isAutoSize;
  bool isWrapping;
  float lineSpacing;
  bool isBold;
  Align alignment;
  Rect area;
  TextLayout layout;

  // Floats are compared exactly, so the smallest change counts. A new field that affects the
  // layout has to be added here too, or changing it would go on showing the old letters.
  bool Matches(const Text& owner, Rect ownerArea) const {
    return text == owner.text && fontSize == owner.fontSize && minFontSize == owner.minFontSize &&
           maxFontSize == owner.maxFontSize && isAutoSize == owner.isAutoSize &&
           isWrapping == owner.isWrapping && lineSpacing == owner.lineSpacing &&
           isBold == owner.isBold && alignment == owner.alignment && area.min == ownerArea.min &&
           area.max == ownerArea.max;
  }
};

void TextStyle::Describe(Fields& fields) {
  fields("outlineColor", outlineColor)("outlineWidth", outlineWidth)("shadowColor", shadowColor)(
      "shadowOffset", shadowOffset);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text)("fontSize", fontSize)("style", style)("alignment", alignment)(
      "isWrapping", isWrapping)("lineSpacing", lineSpacing)("isBold", isBold)(
      "isAutoSize", isAutoSize)("minFontSize", minFontSize)("maxFontSize", maxFontSize);
}

// The reference points into the cache, which a later call replaces once a field or the rect has
// changed, so it should not be held across such a change.
const Text::Cache& Text::Laid() const {
  const Ref<UiRect> rect = object->Get<UiRect>();
  const Rect area = rect ? rect->LocalRect() : Rect{};
  if (cache && cache->Matches(*this, area)) return *cache;
  auto made = std::make_shared<Cache>(Cache{text,
                                            fontSize,
                                            minFontSize,
                                            maxFontSize,
                                            isAutoSize,
                                            isWrapping,
                                            lineSpacing,
                                            isBold,
                                            alignment,
                                            area,
                                            {}});
  Font* font = Font::Get(isBold);
  if (font) {
    const std::u32string letters = DecodeUtf8(text);
    // A width of 0 tells Make not to wrap.
    const float width = isWrapping ? area.Size().x : 0;
    const auto layOut = [&](float size) {
      return TextLayout::Make(*font, letters, size, lineSpacing, width);
    };
    // Without room in both directions there is nothing to fit into, and the plain font size is
    // used.
    if (isAutoSize && area.Size().x > 0 && area.Size().y > 0) {
      const auto fits = [&](const TextLayout& layout) {
        return layout.size.x <= area.Size().x + 1e-3f && layout.size.y <= area.Size().y + 1e-3f;
      };
      // Should the minimum lie above the maximum, both ends become the maximum.
      float low = std::min(minFontSize, maxFontSize);
      float high = maxFontSize;
      // The largest size is tried first, so text that fits at once costs a single layout.
      made->layout = layOut(high);
      if (!fits(made->layout)) {
        // The largest size that fits, to a hundredth of the span.
        for (int step = 0; step < 10; ++step) {
          // From 4 and 48 the first try is 26; if that fits, the next is 37, otherwise 15. `low`
          // only ever rises to a size that fitted.
          const float middle = (low + high) / 2;
          (fits(layOut(middle)) ? low : high) = middle;
        }
        // The last try may have been too large, so the text is laid out again at `low`. When
        // nothing fitted, that is still the minimum, and the text spills over its rect.
        made->layout = layOut(low);
      }
    } else {
      made->layout = layOut(fontSize);
    }
    // Comes last because it overwrites the pens that Make counted from each line's start.
    made->layout.Align(*font, area, alignment);
  }
  cache = made;
  // Lets Gather see that the letters have changed since its mesh was made.
  ++layoutCount;
  return *cache;
}

float Text::AppliedFontSize() const {
  const Cache& laid = Laid();
  // A layout made without a font has no letters and a size of 0, so the field stands in. Empty
  // text laid out with a font still reports the size it was given.
  return laid.layout.letters.empty() && laid.layout.fontSize == 0 ? fontSize : laid.layout.fontSize;
}

// Empty text counts as one line when there is a font, and as none when there is not.
int Text::LineCount() const { return Laid().layout.lineCount; }

std::vector<Text::Letter> Text::Letters() const {
  const TextLayout& layout = Laid().layout;
  Font* font = Font::Get(isBold);
  std::vector<Letter> letters;
  if (!font) return letters;
  // The height of the line's top above the baseline, split as in TextLayout::Align so that the
  // boxes match the pens. With a size of 10, a line height of 12, an ascender of 0.9 and a
  // descender of -0.3 it is (12 + 6) / 2 = 9, which leaves 3 below the baseline.
  const float ascent =
      (layout.lineHeight + (font->Ascender() + font->Descender()) * layout.fontSize) / 2;
  for (const TextLayout::Letter& letter : layout.letters) {
    letters.push_back({letter.code,
                       {Vec2(letter.pen.x, letter.pen.y + ascent - layout.lineHeight),
                        Vec2(letter.pen.x + letter.advance, letter.pen.y + ascent)},
                       letter.line});
  }
  return letters;
}

// Measures at `fontSize` even when auto-size is on, and lays the text out afresh on each call
// without touching the cache.
Vec2 Text::PreferredSize(float width) const {
  Font* font = Font::Get(isBold);
  if (!font) return {};
  return TextLayout::Make(*font, DecodeUtf8(text), fontSize, lineSpacing, width).size;
}

// Appends the quads from back to front: shadow, outline, then fill.
void Text::Build(Geometry& geometry, int pixels, const UiPainter* painter) const {
  Font* font = Font::Get(isBold);
  const TextLayout& layout = Laid().layout;
  if (!font || layout.letters.empty()) return;
  const float size = layout.fontSize;
  // The width is a fraction of the em: 0.05 at 64 pixels is 3.2 and gives 3. One of 0.004 would
  // round to 0, but is raised to 1 so that a thin outline does not vanish.
  const int outline =
      style && style->outlineWidth > 0
          ? std::max(
                1, static_cast<int>(std::lround(style->outlineWidth * static_cast<float>(pixels))))
          : 0;
  const auto pass = [&](int outlinePixels, Vec2 offset, Color tint) {
    if (tint.a <= 0) return;
    for (const TextLayout::Letter& letter : layout.letters) {
      const Font::Glyph& glyph = font->Draw(letter.code, pixels, outlinePixels);
      if (glyph.isBlank) continue;
      // On the screen, letters start on whole pixels, which keeps them as sharp as drawn.
      const Vec2 at = (painter ? painter->SnapToPixel(letter.pen) : letter.pen) + offset;
      // The box is scaled by the font size, not by `pixels`, so the resolution of the picture does
      // not change the size of the letter.
      UiPainter::AddQuad(geometry, {at + glyph.box.min * size, at + glyph.box.max * size}, glyph.uv,
                         tint);
    }
  };
  const Color fill = color;
  if (style) {
    // Drawn with the outline's width, so that the shadow has the shape of the outlined letter. Its
    // alpha is multiplied by the fill's, which fades them together: 0.5 under a fill of 0.5 gives
    // 0.25.
    pass(outline, style->shadowOffset * size,
         style->shadowColor.WithAlpha(style->shadowColor.a * fill.a));
    // With no outline the alpha becomes 0 and the pass returns at once, instead of laying a second
    // copy of the plain letters under the fill.
    pass(outline, Vec2(),
         style->outlineColor.WithAlpha(outline > 0 ? style->outlineColor.a * fill.a : 0));
  }
  pass(0, Vec2(), fill);
}

void Text::Draw(UiPainter& painter) const {
  Font* font = Font::Get(isBold);
  if (!font) return;
  // Drawn at the pixels it covers, so that it is crisp at any scale of the canvas.
  const int pixels =
      std::clamp(static_cast<int>(std::lround(AppliedFontSize() * painter.pixelsPerUnit)),
                 kSmallestPixels, kLargestPixels);
  Geometry geometry;
  // Read before Build, which is what draws letters into the atlas.
  const int generation = font->Generation();
  Build(geometry, pixels, &painter);
  if (font->Generation() != generation) {
    // The atlas filled and began anew, which leaves the first letters pointing at nothing.
    geometry = {};
    Build(geometry, pixels, &painter);
  }
  painter.Add(geometry, font->CoverageAtlas(), true);
}

void Text::Gather(std::vector<DrawItem>& items) const {
  // Text under a canvas is left to Draw.
  if (!object || Canvas::Of(*object)) return;
  Font* font = Font::Get(isBold);
  if (!font) return;
  // Called for its effect on `layoutCount`, which has to be current before it is compared below.
  Laid();
  const std::string key =
      style ? fmt::format("{} {} {} {} {} {}", font->Generation(), color.ToHex(),
                          style->outlineColor.ToHex(), style->outlineWidth,
                          style->shadowColor.ToHex(), style->shadowOffset.x + style->shadowOffset.y)
            : fmt::format("{} {}", font->Generation(), color.ToHex());
  // `meshLayout` starts at -1, which no count equals, so the first call to get here makes the mesh
  // that the code below relies on.
  if (layoutCount != meshLayout || key != meshKey) {
    Geometry geometry;
    const int generation = font->Generation();
    Build(geometry, kWorldPixels, nullptr);
    if (font->Generation() != generation) {
      geometry = {};
      Build(geometry, kWorldPixels, nullptr);
    }
    if (!mesh) {
      mesh = std::make_shared<Mesh>(std::vector<Geometry>{std::move(geometry)});
    } else {
      mesh->Replace({std::move(geometry)});
    }
    meshLayout = layoutCount;
    meshKey = key;
  }
  // Empty or blank text has no quads to draw, but its mesh is remembered and not built again.
  if (mesh->SubMeshes().front().indices.empty()) return;
  if (!material) {
    material = std::make_shared<Material>();
    material->shading = Shading::Unlit;
    material->renderQueue = Material::kTransparentQueue;
  }
  // Set on each call, since `isBold` may have switched to another font.
  material->texture = font->AlphaAtlas();
  DrawItem item;
  item.mesh = mesh;
  item.material = material;
  // The scale applies before the object's matrix, to letters and rect alike: a size of 48 makes an
  // em of 4.8 units in the object's space.
  item.matrix = object->Matrix() * Compose(Vec3(), Quat(), Vec3(kWorldUnitsPerPoint));
  item.layer = object->layer;
  item.castsShadows = false;
  item.receivesShadows = false;
  items.push_back(std::move(item));
}

REGISTER_COMPONENT(Text);
REGISTER_ASSET(TextStyle);

}  // namespace toyshelf
