#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace toyshelf {

enum class Shading {
  Lit,
  Glass,  ///< Lit and see-through, denser towards its edges.
  Unlit,
  Additive,  ///< Unlit light that adds to what is behind it.
};

/// How a surface looks. Those who share a material all change with it.
class Material final : public Asset {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  void Describe(Fields& fields) override;
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
  /// `renderQueue`, or the queue that the shading and the colour's alpha call for.
  int Queue() const;
  bool IsTransparent() const { return Queue() >= kTransparentQueue; }

  Shading shading = Shading::Lit;
  Color color;
  Sprite texture;
  Vec2 tiling{1};
  float gloss = 0.5f;  ///< 0 is chalk, 1 is polished.
  float metal = 0;
  bool isDoubleSided = false;
  /// Lower queues are drawn first; from `kTransparentQueue` on, blended and far to near. With 0 it
  /// follows from the shading and the colour's alpha.
  int renderQueue = 0;

  /// Named values for the components that shape or print a surface.
  std::map<std::string, float> floats;
  std::map<std::string, Sprite> textures;
};

}  // namespace toyshelf
