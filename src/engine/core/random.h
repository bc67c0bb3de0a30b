#pragma once

#include <cstdint>

namespace toyshelf {

/// Uniform random numbers that repeat exactly, on any machine, for one seed.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  /// The running app's source, which the game's rules draw from.
  static Random& Shared();

  /// In [min, max].
  float Float(float min = 0, float max = 1);
  /// In [min, end); `min` when that range is empty.
  int Int(int min, int end);
  /// In [0, count).
  int Index(uint64_t count) { return Int(0, static_cast<int>(count)); }
  uint64_t Bits();

 private:
  uint64_t state;
};

}  // namespace toyshelf
