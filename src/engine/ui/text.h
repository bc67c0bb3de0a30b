#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_align.h"

namespace toyshelf {

class Material;
class Mesh;

/// What lies around and behind a text's letters. Lengths are fractions of the font size.
class TextStyle final : public Asset {
 public:
  void Describe(Fields& fields) override;

  Color outlineColor = kBlack;
  float outlineWidth = 0;
  Color shadowColor = kClear;
  Vec2 shadowOffset;
};

/// A label in UTF-8, in Chinese or Latin letters. Under a canvas it is UI, sized in canvas units.
/// Anywhere else it stands in the world, facing along its object's -z, where ten points of font
/// size make a unit and its rect, when it has one, is measured in points.
class Text final : public Graphic, public Drawable {
 public:
  static constexpr float kWorldUnitsPerPoint = 0.1f;

  /// One letter as laid out, in its object's space before any world scaling.
  struct Letter {
    char32_t code;
    Rect box;  ///< From the pen to the next, and from the line's bottom to its top.
    int line;
  };

  void Describe(Fields& fields) override;
  void Draw(UiPainter& painter) const override;
  void Gather(std::vector<DrawItem>& items) const override;

  /// The size it is drawn at, which auto-size chooses.
  float AppliedFontSize() const;
  /// Every letter but the line ends.
  std::vector<Letter> Letters() const;
  int LineCount() const;
  /// The size that holds it all: unwrapped with a width of 0, else wrapped at that width.
  Vec2 PreferredSize(float width) const;

  std::string text;
  float fontSize = 48;
  std::shared_ptr<TextStyle> style;
  Align alignment = Align::Center;
  bool isWrapping = true;
  /// A multiple of the font's own line height.
  float lineSpacing = 1;
  bool isBold = false;
  /// Takes the largest size between the two with which the text fits its rectangle.
  bool isAutoSize = false;
  float minFontSize = 4;
  float maxFontSize = 48;

 private:
  struct Cache;

  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

  /// The layout for the present fields and rect, made again only when they change.
  const Cache& Laid() const;
  /// The letters' triangles with their picture's boxes, for so many pixels to the em; on the
  /// screen when a painter is given.
  void Build(Geometry& geometry, int pixels, const UiPainter* painter) const;

  mutable std::shared_ptr<Cache> cache;
  mutable std::shared_ptr<Mesh> mesh;
  /// What the mesh was made for.
  mutable int layoutCount = 0;
  mutable int meshLayout = -1;
  mutable std::string meshKey;
  mutable std::shared_ptr<Material> material;
};

}  // namespace toyshelf
