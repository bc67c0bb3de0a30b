#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace toyshelf {

enum class Fill { None, Horizontal, Vertical, Radial };

/// A picture, or without one a plain rectangle.
class Image final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  Sprite sprite;
  /// The picture's left, bottom, right and top edges, in its pixels, that keep their size.
  Vec4 border;
  bool preserveAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;
};

}  // namespace toyshelf
