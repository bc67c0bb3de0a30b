#pragma once

#include "engine/core/math.h"

namespace toyshelf {

/// Where something sits within a larger rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The fractions of the free room to leave on the left and at the bottom: (0, 1) is the top left.
inline Vec2 AlignFractions(Align align) {
  const int index = static_cast<int>(align);
  return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

}  // namespace toyshelf
