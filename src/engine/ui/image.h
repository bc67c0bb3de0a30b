#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace toyshelf {

/// How much of an image shows: from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };

/// A picture, or without one a plain rectangle, stretched over its rect.
class Image final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(UiPainter& painter) const override;

  Sprite sprite;
  /// The picture's left, bottom, right and top edges, in its pixels, that keep their size: one
  /// picture pixel to a canvas unit, less where the rect is too small for them.
  Vec4 border;
  /// Shrinks to the picture's shape, centred in the rect.
  bool preserveAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;
};

}  // namespace toyshelf
