#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace toyshelf {
class Texture;
}

namespace toyshelf::gpu {

/// The next smaller level of a picture's mipmap chain: half as wide and high, rounded down but at
/// least one, each pixel the average of the two by two it covers. A picture one pixel wide or high
/// counts its one column or row twice. The pixels are RGBA, eight bits each.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, int width, int height);

/// The GPU's copy of each picture drawn, sent on first use and again when its pixels change. A
/// camera's target has no pixels to send: it only gets its size.
class Textures {
 public:
  Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;
  ~Textures();

  /// The texture's name; a white pixel for none.
  uint32_t Get(const std::shared_ptr<const Texture>& texture);
  uint32_t Get(const Texture& texture);
  uint32_t White() const { return white; }
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    int version = -1;
    uint32_t id = 0;
  };

  std::unordered_map<const Texture*, Entry> entries;
  uint32_t white = 0;
};

}  // namespace toyshelf::gpu
