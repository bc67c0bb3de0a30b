/*
 * Finds a font file, draws its letters with FreeType as they are asked for, and packs them into
 * one square atlas of coverage bytes. `Draw` looks in the cache, then has `Reserve` find a place;
 * when there is none, `Clear` empties the atlas and raises `generation`, which makes every earlier
 * `uv` stale. The two atlas pictures are copies, brought up to date only when `CoverageAtlas` or
 * `AlphaAtlas` is called, so ask for them after drawing the letters.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

constexpr int kFirstAtlasSize = 1024;
constexpr int kLargestAtlasSize = 4096;
constexpr std::string_view kFamily = "Noto Sans CJK SC";

// The app's own assets come before the system's fonts. An error while walking the directories ends
// the search as not found.
std::optional<std::filesystem::path> FindFontFile(const std::string& name) {
  if (auto asset = AssetFiles::Find("fonts/" + name)) return asset;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry("/usr/share/fonts", error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->path().filename() == name) return entry->path();
  }
  return std::nullopt;
}

// A picture made from an atlas's coverage, and how far it has caught up with it.
struct AtlasPicture {
  void (*write)(uint8_t* pixel, uint8_t coverage);
  Sprite picture;
  int generation = -1;
  size_t placed = 0;
};

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  float unitsPerEm = 1000;

  // In ems, so they hold for any size and outlive `Clear`.
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, Glyph> glyphs;
  int size = kFirstAtlasSize;
  std::vector<uint8_t> coverage;  ///< Rows from the bottom.
  int shelfX = 1;
  int shelfY = 1;
  int shelfHeight = 0;
  int generation = 0;
  /// Where each letter went since the atlas last began, in order.
  std::vector<Rect> placed;
  AtlasPicture coverageAtlas{
      [](uint8_t* pixel, uint8_t coverage) { std::fill_n(pixel, 4, coverage); }};
  // White throughout with the coverage as alpha, whereas the picture above repeats the coverage in
  // all four channels.
  AtlasPicture alphaAtlas{[](uint8_t* pixel, uint8_t coverage) {
    std::fill_n(pixel, 3, 255);
    pixel[3] = coverage;
  }};

  // The stroker and the face belong to the library and must go before it. Each may be null, as
  // `Font::Get` can give up halfway.
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  void Clear(int newSize) {
    size = newSize;
    coverage.assign(static_cast<size_t>(size) * size, 0);
    glyphs.clear();
    shelfX = shelfY = 1;
    shelfHeight = 0;
    placed.clear();
    ++generation;
  }

  // Brings a picture made from the coverage up to date, copying only the letters it lacks.
  const Sprite& Refresh(AtlasPicture& copy) {
    // A new picture or a restarted atlas needs every pixel copied. At an unchanged size the
    // texture is kept and refilled; a grown atlas gets a new texture, so a `Sprite` held from
    // before does not show it.
    if (!copy.picture || copy.generation != generation) {
      std::vector<uint8_t> pixels(coverage.size() * 4);
      for (size_t i = 0; i < coverage.size(); ++i) copy.write(&pixels[i * 4], coverage[i]);
      if (copy.picture && copy.picture->Size() == Vec2(size)) {
        copy.picture->SetPixels(std::move(pixels));
      } else {
        copy.picture = Texture::FromPixels(size, size, std::move(pixels));
      }
    } else if (copy.placed < placed.size()) {
      copy.picture->EditPixels([&](std::span<uint8_t> pixels) {
        // If the picture had caught up with 10 letters and 12 are placed, only boxes 10 and 11 are
        // copied.
        for (size_t i = copy.placed; i < placed.size(); ++i) {
          const Rect& box = placed[i];
          for (auto y = static_cast<size_t>(box.min.y); y < static_cast<size_t>(box.max.y); ++y) {
            for (auto x = static_cast<size_t>(box.min.x); x < static_cast<size_t>(box.max.x); ++x) {
              const size_t at = y * static_cast<size_t>(size) + x;
              copy.write(&pixels[at * 4], coverage[at]);
            }
          }
        }
      });
    }
    copy.generation = generation;
    copy.placed = placed.size();
    return copy.picture;
  }

  // A place for a w by h letter, starting a new shelf or a larger atlas when it is full.
  std::optional<Vec2> Reserve(int width, int height) {
    // Refuses what would not fit even an empty atlas with a pixel of margin on each side: at 1024
    // the limit is 1022. This also ends the retry in `Draw`, since anything that passes has room
    // after `Clear`.
    if (width + 2 > size || height + 2 > size) return std::nullopt;
    // At size 1024 with `shelfX` at 1000, a letter 30 wide would reach 1031 and starts a new
    // shelf. If the old one began at 1 and its tallest letter was 40, the new one begins at 42.
    if (shelfX + width + 1 > size) {
      shelfX = 1;
      shelfY += shelfHeight + 1;
      shelfHeight = 0;
    }
    // Doubles up to the largest size, and from then on only empties the atlas. The caller tells
    // this empty result from the refusal above by the changed `generation`.
    if (shelfY + height + 1 > size) {
      Clear(std::min(size * 2, kLargestAtlasSize));
      return std::nullopt;
    }
    const Vec2 at(static_cast<float>(shelfX), static_cast<float>(shelfY));
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return at;
  }
};

Font* Font::Get(bool isBold) {
  struct Fonts {
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    bool isRegularTried = false;
    bool isBoldTried = false;
  };
  static AppLocal<Fonts> fonts;
  std::unique_ptr<Font>& font = isBold ? fonts->bold : fonts->regular;
  bool& isTried = isBold ? fonts->isBoldTried : fonts->isRegularTried;
  if (isTried) return font.get();
  // Set before the attempt, so a failure is remembered too: later calls return null without
  // searching or logging again.
  isTried = true;

  const std::string name = isBold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
  const auto path = FindFontFile(name);
  auto face = std::make_unique<Face>();
  if (!path || FT_Init_FreeType(&face->library) != 0) {
    LogError(
        "No font for text: {} is neither in assets/fonts nor under /usr/share/fonts "
        "(the package fonts-noto-cjk holds it)",
        name);
    return nullptr;
  }
  // The file holds the font for several languages; the simplified Chinese one is wanted.
  for (FT_Long index = 0, count = 1; index < count; ++index) {
    // The number of faces is known only once the first is open, so `count` starts at 1. A face of
    // the wanted family ends the loop; failing that, the last one is kept and the others are
    // released.
    FT_Face candidate = nullptr;
    if (FT_New_Face(face->library, path->c_str(), index, &candidate) != 0) break;
    count = candidate->num_faces;
    if (candidate->family_name && kFamily == candidate->family_name) {
      face->face = candidate;
      break;
    }
    if (face->face == nullptr && index + 1 == count) {
      face->face = candidate;
      break;
    }
    FT_Done_Face(candidate);
  }
  if (!face->face) {
    LogError("No font for text: {} cannot be read", path->string());
    return nullptr;
  }
  FT_Stroker_New(face->library, &face->stroker);
  face->unitsPerEm = static_cast<float>(face->face->units_per_EM);
  // Allocates the coverage, which `Draw` writes into.
  face->Clear(kFirstAtlasSize);
  font.reset(new Font(std::move(face)));
  return font.get();
}

Font::Font(std::unique_ptr<Face> newFace) : face(std::move(newFace)) {
  const FT_Face ft = face->face;
  ascender = static_cast<float>(ft->ascender) / face->unitsPerEm;
  descender = static_cast<float>(ft->descender) / face->unitsPerEm;
  lineHeight = static_cast<float>(ft->height) / face->unitsPerEm;
}

Font::~Font() = default;

// In ems: 500 units in a face of 1000 give 0.5. A letter that cannot be loaded is remembered with
// an advance of 0.
float Font::Advance(char32_t code) {
  const auto found = face->advances.find(code);
  if (found != face->advances.end()) return found->second;
  float advance = 0;
  const FT_UInt index = FT_Get_Char_Index(face->face, code);
  if (FT_Load_Glyph(face->face, index, FT_LOAD_NO_SCALE) == 0) {
    advance = static_cast<float>(face->face->glyph->advance.x) / face->unitsPerEm;
  }
  return face->advances[code] = advance;
}

const Font::Glyph& Font::Draw(char32_t code, int pixels, int outlinePixels) {
  // Packs all three into one number: code 65 at 32 pixels with an outline of 2 gives 68165634.
  // Keys stay distinct only while `outlinePixels` is below 256 and `pixels` below 4096.
  const uint64_t key = (static_cast<uint64_t>(code) << 20) | (static_cast<uint64_t>(pixels) << 8) |
                       static_cast<uint64_t>(outlinePixels);
  if (const auto found = face->glyphs.find(key); found != face->glyphs.end()) return found->second;
  // Entered before drawing, so a letter that fails or has no pixels, such as a space, is not tried
  // again until the atlas restarts. The reference holds until `Clear`, which a later `Draw` may
  // call.
  Glyph& made = face->glyphs[key];

  FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixels));
  const FT_UInt index = FT_Get_Char_Index(face->face, code);
  FT_Glyph glyph = nullptr;
  if (FT_Load_Glyph(face->face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Get_Glyph(face->face->glyph, &glyph) != 0) {
    return made;
  }
  if (outlinePixels > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The radius is in 64ths of a pixel, so 2 pixels are 128. The outer border gives the whole
    // letter grown by that much, not a ring around it.
    FT_Stroker_Set(face->stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
  }
  // On success this replaces the glyph with its bitmap and frees the old one, which makes the cast
  // below valid. On failure the glyph is still ours to free.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
    FT_Done_Glyph(glyph);
    return made;
  }
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width > 0 && height > 0) {
    const int generation = face->generation;
    std::optional<Vec2> at = face->Reserve(width, height);
    if (face->generation != generation) {
      // The atlas grew and forgot every letter, this one's entry too.
      FT_Done_Glyph(glyph);
      return Draw(code, pixels, outlinePixels);
    }
    if (at) {
      const int x0 = static_cast<int>(at->x);
      const int y0 = static_cast<int>(at->y);
      for (int row = 0; row < height; ++row) {
        // FreeType's rows start at the top, the atlas's at the bottom: with `y0` 42 and a height
        // of 10, row 0 lands on 51 and row 9 on 42.
        const uint8_t* source = bitmap.buffer + row * bitmap.pitch;
        uint8_t* target =
            &face->coverage[static_cast<size_t>(y0 + height - 1 - row) * face->size + x0];
        std::copy(source, source + width, target);
      }
      const float scale = 1.0f / static_cast<float>(pixels);
      const float atlas = static_cast<float>(face->size);
      const Vec2 topLeft(static_cast<float>(bitmapGlyph->left),
                         static_cast<float>(bitmapGlyph->top));
      // In ems from the pen's place on the baseline: at 32 pixels, a letter 20 by 24 with left 2
      // and top 24 spans 0.0625 to 0.6875 across and 0 to 0.75 up.
      made.box = {Vec2(topLeft.x, topLeft.y - static_cast<float>(height)) * scale,
                  Vec2(topLeft.x + static_cast<float>(width), topLeft.y) * scale};
      made.uv = {*at / atlas, (*at + Vec2(width, height)) / atlas};
      made.isBlank = false;
      face->placed.push_back({*at, *at + Vec2(width, height)});
    }
  }
  FT_Done_Glyph(glyph);
  return made;
}

// Compare it before and after drawing a run of letters: if it changed, the `uv` of those drawn
// earlier must be fetched again.
int Font::Generation() const { return face->generation; }

const Sprite& Font::CoverageAtlas() { return face->Refresh(face->coverageAtlas); }

const Sprite& Font::AlphaAtlas() { return face->Refresh(face->alphaAtlas); }

// A malformed or cut-off sequence gives U+FFFD and skips a single byte, so decoding resumes at the
// next one. The bytes E4 B8 AD give 4, then 0x138, then U+4E2D.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1F
                    : length == 3 ? lead & 0x0F
                                  : lead & 0x07;
    bool isGood = length > 0 && i + length <= text.size();
    for (int k = 1; isGood && k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      isGood = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    decoded.push_back(isGood ? code : U'\uFFFD');
    i += isGood ? length : 1;
  }
  return decoded;
}

}  // namespace toyshelf
