#pragma once

#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace toyshelf {

struct Data;

/// A number picked anew each time between two bounds. In YAML one number, or `[min, max]`.
struct Range {
  float min = 0;
  float max = 0;

  Range(float value = 0) : min(value), max(value) {}
  Range(float min, float max) : min(min), max(max) {}

  float Pick(Random& random) const { return min == max ? min : random.Float(min, max); }
  static Range FromData(const Data& data);
  Data ToData() const;
};

/// A colour picked anew each time between two. In YAML one colour, or `[from, to]`.
struct ColorRange {
  Color min;
  Color max;

  ColorRange(Color color = kWhite) : min(color), max(color) {}
  ColorRange(Color min, Color max) : min(min), max(max) {}

  Color Pick(Random& random) const { return min == max ? min : Mix(min, max, random.Float()); }
  static ColorRange FromData(const Data& data);
  Data ToData() const;
};

/// Colours along [0, 1], blended between keys. In YAML one colour, or `[[0, white], [1, clear]]`.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;  ///< In order; none is white throughout.

  Gradient(Color color = kWhite) : keys{{0.0f, color}} {}
  Color Evaluate(float t) const;
  static Gradient FromData(const Data& data);
  Data ToData() const;
};

}  // namespace toyshelf
