/*
 * Draws numbers by scrambling a 64-bit state that moves on by a fixed step, so the seed and the
 * order of draws settle every result.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/app_local.h"

namespace toyshelf {

Random& Random::Shared() {
  static AppLocal<Random> shared;
  return *shared;
}

float Random::Float(float min, float max) {
  // A float holds 24 bits exactly, and dividing by the largest value puts max within reach.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

int Random::Int(int min, int end) {
  // An empty range draws nothing and leaves the sequence where it was.
  if (end <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Bits() % (int64_t{end} - min)));
}

// SplitMix64.
uint64_t Random::Bits() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace toyshelf
