#include "engine/render/gpu/textures.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace toyshelf::gpu {
namespace {

/// Halving down to one pixel: one level for each bit of the longer side.
GLsizei LevelCount(GLsizei width, GLsizei height) {
  return static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

/// A picture's first upload sets aside room for all its levels at once; a driver that is handed
/// the levels one by one may keep each apart and then copy them all into one texture.
void Upload(uint32_t id, const Texture& texture, bool isFirst) {
  glBindTexture(GL_TEXTURE_2D, id);
  const Vec2 size = texture.Size();
  const auto width = static_cast<GLsizei>(size.x);
  const auto height = static_cast<GLsizei>(size.y);
  if (texture.IsRenderTarget()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A picture keeps its size when its pixels change, so its room is set aside once.
  if (isFirst) glTexStorage2D(GL_TEXTURE_2D, LevelCount(width, height), GL_RGBA8, width, height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  texture.Pixels().data());
  // The smaller levels are made here rather than by the driver: the software renderer makes them
  // with shaders of its own, and compiling those held up the first picture by a quarter second.
  std::vector<uint8_t> level;
  const std::vector<uint8_t>* above = &texture.Pixels();
  for (GLint index = 1, w = width, h = height; w > 1 || h > 1; ++index) {
    level = HalfSize(*above, w, h);
    w = std::max(w / 2, 1);
    h = std::max(h / 2, 1);
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    above = &level;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, int width, int height) {
  const int w = std::max(width / 2, 1);
  const int h = std::max(height / 2, 1);
  // From a pixel to the one on its right and the one below it; a picture one wide or one high has
  // none, and takes its own again.
  const size_t right = width > 1 ? 4 : 0;
  const size_t below = height > 1 ? static_cast<size_t>(width) * 4 : 0;
  std::vector<uint8_t> half(static_cast<size_t>(w) * h * 4);
  uint8_t* out = half.data();
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &pixels[static_cast<size_t>(2 * y) * width * 4];
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + static_cast<size_t>(x) * 8;
      for (size_t channel = 0; channel < 4; ++channel) {
        *out++ = static_cast<uint8_t>((p[channel] + p[channel + right] + p[channel + below] +
                                       p[channel + right + below] + 2) /
                                      4);
      }
    }
  }
  return half;
}

Textures::Textures() {
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  const uint8_t pixel[] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Textures::~Textures() {
  for (auto& [key, entry] : entries) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white);
}

uint32_t Textures::Get(const std::shared_ptr<const Texture>& texture) {
  return texture ? Get(*texture) : white;
}

uint32_t Textures::Get(const Texture& texture) {
  Entry& entry = entries[&texture];
  // The address may belong to a new picture once the old one is gone.
  const std::weak_ptr<const Texture> owner = texture.weak_from_this();
  if (entry.texture.owner_before(owner) || owner.owner_before(entry.texture)) {
    if (entry.id) glDeleteTextures(1, &entry.id);
    entry = {owner, -1, 0};
  }
  if (!entry.id) glGenTextures(1, &entry.id);
  if (entry.version != texture.Version()) {
    Upload(entry.id, texture, entry.version == -1);
    entry.version = texture.Version();
  }
  return entry.id;
}

void Textures::Sweep() {
  std::erase_if(entries, [](auto& pair) {
    if (!pair.second.texture.expired()) return false;
    glDeleteTextures(1, &pair.second.id);
    return true;
  });
}

}  // namespace toyshelf::gpu
