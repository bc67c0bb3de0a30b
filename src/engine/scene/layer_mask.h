#pragma once

#include <cstdint>

namespace toyshelf {

struct Data;

/// A layer, 0 to 31, written as its number or its name in layers.yaml.
int ReadLayer(const Data& data);

/// A set of layers. In YAML it is a list of layers, or `all`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
  bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }

  static LayerMask FromData(const Data& data);
  Data ToData() const;
};

}  // namespace toyshelf
