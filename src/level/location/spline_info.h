#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/math.h"

namespace toyshelf {

/// The shape of a flight's curve: past the start by `secondPointOffset`, through `extraPoints`
/// (world positions), and into the end from `penultimatePointOffset`.
struct SplineInfo {
  Vec3 secondPointOffset;
  std::vector<Vec3> extraPoints;
  Vec3 penultimatePointOffset;

  void Describe(Fields& fields) {
    fields("secondPointOffset", secondPointOffset)("extraPoints", extraPoints);
    fields("penultimatePointOffset", penultimatePointOffset);
  }
};

}  // namespace toyshelf
