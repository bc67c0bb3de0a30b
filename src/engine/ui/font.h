#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace toyshelf {

/// One weight of the UI's font, which holds Chinese and Latin letters, and an atlas of the letters
/// drawn from it so far. Lengths are in ems, the font's size; the running app owns the fonts.
class Font {
 public:
  /// A letter as drawn into the atlas.
  struct Glyph {
    Rect box;  ///< From the pen on the baseline, in ems.
    Rect uv;
    bool isBlank = true;
  };

  /// The font of that weight; null, after one line in the log, when its file cannot be found.
  static Font* Get(bool isBold);
  ~Font();

  float Advance(char32_t code);
  float Ascender() const { return ascender; }
  float Descender() const { return descender; }
  float LineHeight() const { return lineHeight; }

  /// The letter drawn `pixels` to the em, grown by an outline `outlinePixels` wide. The boxes of
  /// earlier letters stay good until `Generation` changes.
  const Glyph& Draw(char32_t code, int pixels, int outlinePixels);
  int Generation() const;
  /// The atlas for the overlay: coverage in the red channel.
  const Sprite& CoverageAtlas();
  /// The same as white with coverage for alpha, for a material in the world.
  const Sprite& AlphaAtlas();

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face;
  float ascender = 0.9f;
  float descender = -0.2f;
  float lineHeight = 1.2f;
};

/// Reads UTF-8, taking a broken byte for U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace toyshelf
