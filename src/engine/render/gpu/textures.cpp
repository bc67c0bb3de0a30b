#include "engine/render/gpu/textures.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace toyshelf::gpu {
namespace {

void Upload(uint32_t id, const Texture& texture) {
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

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
    Upload(entry.id, texture);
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
