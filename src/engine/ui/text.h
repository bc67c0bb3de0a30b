#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"

namespace toyshelf {

/// What lies around and behind a text's letters. Lengths are fractions of the font size.
class TextStyle final : public Asset {
 public:
  void Describe(Fields& fields) override;

  Color outlineColor = kBlack;
  float outlineWidth = 0;
  Color shadowColor = kClear;
  Vec2 shadowOffset;
};

/// A label in UTF-8. Under a canvas it is UI; anywhere else it stands in the world.
class Text final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  std::string text;
  float fontSize = 48;
  std::shared_ptr<TextStyle> style;
  /// Takes the largest size between the two with which the text fits its rectangle.
  bool isAutoSize = false;
  float minFontSize = 4;
  float maxFontSize = 48;
};

}  // namespace toyshelf
