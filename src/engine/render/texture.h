#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace toyshelf {

/// A picture for a material or the UI: a file such as "art/ui/panel", or what a camera saw. Its
/// pixels are not made until it is first drawn, so it needs no GPU before that.
class Texture final : public Asset {
 public:
  static std::shared_ptr<Texture> FromFile(std::string_view path);
  /// A clear picture for a camera to render into. In YAML: `{size: [256, 256]}`.
  static std::shared_ptr<Texture> Blank(int width, int height);
  static std::shared_ptr<Texture> FromData(const Data& data);

  /// In pixels.
  Vec2 Size() const { return size; }

 private:
  Vec2 size;
};

using Sprite = std::shared_ptr<Texture>;

}  // namespace toyshelf
