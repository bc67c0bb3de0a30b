/*
 * Makes pictures from files, from pixels in memory or as blank targets for a camera, and decodes a
 * file only when something first needs its size or pixels. The public methods that touch either
 * call `EnsureRead` first, which fills the mutable fields once. Changes to the pixels raise
 * `version`, so that users of the picture can tell.
 */
#include "engine/render/texture.h"

#include <utility>

#include <stb_image.h>

#include "engine/assets/asset_files.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

// Rows swap in pairs from the outside in: of five, 0 with 4 and 1 with 3, while the middle one
// stays.
void FlipRows(std::vector<uint8_t>& pixels, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y * row),
                     pixels.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                     pixels.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
  }
}

}  // namespace

// Gives null for a missing file. Otherwise it only notes the path, and clearing `isRead` is what
// makes `EnsureRead` load it later.
std::shared_ptr<Texture> Texture::FromFile(std::string_view path) {
  const std::string file = std::string(path) + ".png";
  if (!AssetFiles::Find(file)) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->path = file;
  texture->isRead = false;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
  if (pixels.size() != static_cast<size_t>(width) * height * 4) {
    throw std::invalid_argument(fmt::format("a picture of {}x{} needs {} bytes, not {}", width,
                                            height, width * height * 4, pixels.size()));
  }
  auto texture = std::make_shared<Texture>();
  texture->size = {width, height};
  texture->pixels = std::move(pixels);
  return texture;
}

// Sizes below one become one, and `pixels` stays empty.
std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->size = {std::max(width, 1), std::max(height, 1)};
  texture->isRenderTarget = true;
  return texture;
}

std::shared_ptr<Texture> Texture::FromData(const Data& data) {
  const Data* size = data.Find("size");
  if (!size) data.Fail("a picture written in place needs a `size`");
  for (const Data& entry : data.Entries()) {
    if (entry.key != "size") entry.Fail("is not a field of a picture");
  }
  const Vec2 pixels = ReadValue<Vec2>(*size);
  // Checked before the fraction is cut off, so 256.7 passes and becomes 256.
  if (pixels.x < 1 || pixels.y < 1 || pixels.x > 8192 || pixels.y > 8192) {
    size->Fail("must be between 1 and 8192 pixels each way");
  }
  return Blank(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

Vec2 Texture::Size() const {
  EnsureRead();
  return size;
}

const std::vector<uint8_t>& Texture::Pixels() const {
  EnsureRead();
  return pixels;
}

void Texture::SetPixels(std::vector<uint8_t> newPixels) {
  // Must come first, or an unread file would be compared by its empty pixels.
  EnsureRead();
  if (newPixels.size() != pixels.size() || isRenderTarget) {
    throw std::invalid_argument("new pixels must fill a picture of the same size");
  }
  pixels = std::move(newPixels);
  ++version;
}

// `edit` gets the whole picture in place and cannot change its length. The version rises even if
// it changed nothing, but not if it throws.
void Texture::EditPixels(const std::function<void(std::span<uint8_t>)>& edit) {
  EnsureRead();
  if (isRenderTarget) throw std::invalid_argument("a camera's picture has no pixels to edit");
  edit(pixels);
  ++version;
}

void Texture::EnsureRead() const {
  if (isRead) return;
  // Set before the attempt, so a file that fails is logged once and not tried again.
  isRead = true;
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::optional<std::string> bytes = AssetFiles::Read(path);
  // The final 4 asks for RGBA whatever the file holds, which the size of the copy below relies on.
  stbi_uc* decoded =
      bytes ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                    static_cast<int>(bytes->size()), &width, &height, &channels, 4)
            : nullptr;
  if (!decoded) {
    // A broken picture shows as one white pixel, so the rest of the screen still draws.
    LogError("{}: cannot read the picture: {}", path, bytes ? stbi_failure_reason() : "missing");
    size = {1, 1};
    pixels = {255, 255, 255, 255};
    return;
  }
  size = {width, height};
  pixels.assign(decoded, decoded + static_cast<size_t>(width) * height * 4);
  stbi_image_free(decoded);
  // The decoder gives the top row first, while the pixels are kept from the bottom.
  FlipRows(pixels, width, height);
}

}  // namespace toyshelf
