#pragma once

#include "engine/core/math.h"

namespace toyshelf {

class Fields;

/// A box of points between two corners, both included.
struct MinMaxVector3 {
  Vec3 minValue{0};
  Vec3 maxValue{0};

  void Describe(Fields& fields);

  float Distance() const;
  /// The point `factor` of the way from `minValue` to `maxValue`, `factor` held to [0, 1].
  Vec3 ValueBetween(float factor) const;
  /// Each component drawn on its own between its two ends.
  Vec3 RandomValue() const;
};

}  // namespace toyshelf
