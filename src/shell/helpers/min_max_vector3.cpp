/*
 * Treats two vectors as the ends of a segment for Distance and ValueBetween, and as opposite
 * corners of a box for RandomValue.
 */
#include "shell/helpers/min_max_vector3.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace toyshelf {

void MinMaxVector3::Describe(Fields& fields) { fields("minValue", minValue)("maxValue", maxValue); }

float MinMaxVector3::Distance() const { return glm::distance(minValue, maxValue); }

Vec3 MinMaxVector3::ValueBetween(float factor) const {
  // One clamped factor serves all three axes, so the result stays on the segment.
  return minValue + (maxValue - minValue) * Clamp01(factor);
}

// Each axis has its own draw, so the point can fall off the straight line between the ends.
Vec3 MinMaxVector3::RandomValue() const {
  Random& random = Random::Shared();
  const float x = random.Float(minValue.x, maxValue.x);
  const float y = random.Float(minValue.y, maxValue.y);
  return {x, y, random.Float(minValue.z, maxValue.z)};
}

}  // namespace toyshelf
