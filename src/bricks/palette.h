#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace toyshelf {

class Material;

/// The named colours of the pieces' plastic, read from bricks/palette.yaml. A colour whose
/// opacity is below one is glassy.
class PiecePalette final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields("gloss", gloss)("glassGloss", glassGloss)("colors", colors);
  }

  /// The running app's palette.
  static std::shared_ptr<PiecePalette> Get();

  float gloss = 0.65f;  ///< Of the opaque colours: 0 is chalk, 1 is polished.
  float glassGloss = 0.9f;
  std::map<std::string, Color> colors;
};

/// The material that every piece of that colour shares: lit plastic, or glass for a glassy
/// colour. Null for a name that the palette does not hold.
std::shared_ptr<Material> PieceMaterial(std::string_view colorName);

}  // namespace toyshelf
