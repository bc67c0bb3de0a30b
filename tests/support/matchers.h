#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

template <length_t N>
std::ostream& operator<<(std::ostream& out, const vec<N, float>& v) {
  for (length_t i = 0; i < N; ++i) out << (i == 0 ? "(" : ", ") << v[i];
  return out << ")";
}

}  // namespace glm

namespace toyshelf {

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

/// Matches a vector no further than `tolerance` from `expected`.
template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
  return IsWithin(tolerance, expected);
}

}  // namespace toyshelf
