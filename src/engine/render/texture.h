#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace toyshelf {

/// A picture for a material or the UI: a file such as "art/ui/panel", pixels made in code, or what
/// a camera saw. A file is read when its size or pixels are first asked for, and nothing reaches
/// the GPU before it is drawn, so it needs no GPU before that.
class Texture final : public Asset, public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> FromFile(std::string_view path);
  /// Four bytes a pixel (RGBA), rows from the bottom.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> pixels);
  /// A clear picture for a camera to render into. In YAML: `{size: [256, 256]}`.
  static std::shared_ptr<Texture> Blank(int width, int height);
  static std::shared_ptr<Texture> FromData(const Data& data);

  /// In pixels.
  Vec2 Size() const;
  /// Empty for one that only a camera draws into.
  const std::vector<uint8_t>& Pixels() const;
  /// Replaces the pixels, of the same size.
  void SetPixels(std::vector<uint8_t> pixels);
  /// Changes some of the pixels where they are, for a picture that grows a little at a time.
  void EditPixels(const std::function<void(std::span<uint8_t>)>& edit);
  /// Changes whenever the pixels do.
  int Version() const { return version; }
  /// Whether a camera draws into it.
  bool IsRenderTarget() const { return isRenderTarget; }

 private:
  void EnsureRead() const;

  std::string path;
  mutable Vec2 size;
  mutable std::vector<uint8_t> pixels;
  mutable bool isRead = true;
  bool isRenderTarget = false;
  int version = 0;
};

using Sprite = std::shared_ptr<Texture>;

}  // namespace toyshelf
