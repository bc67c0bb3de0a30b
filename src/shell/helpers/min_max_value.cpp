/*
 * Draws from, measures against and shifts a range of floats; GetFactor and ValueBetween undo each
 * other for values inside a range whose ends differ.
 */
#include "shell/helpers/min_max_value.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace toyshelf {

void MinMaxValue::Describe(Fields& fields) { fields("minValue", minValue)("maxValue", maxValue); }

float MinMaxValue::RandomValue(bool isInt) const {
  Random& random = Random::Shared();
  if (!isInt) return random.Float(minValue, maxValue);
  // The casts drop the fractions of both ends before the draw: 1.9 to 4.5 draws from 1 up to, but
  // not including, 4.
  return static_cast<float>(random.Int(static_cast<int>(minValue), static_cast<int>(maxValue)));
}

float MinMaxValue::GetFactor(float value) const {
  // Equal ends would divide by zero, so they give 0.
  return minValue == maxValue ? 0 : Clamp01((value - minValue) / Delta());
}

// In a range of 2 to 6, a factor of 0.25 gives 3; factors outside [0, 1] give an end.
float MinMaxValue::ValueBetween(float factor) const { return minValue + Delta() * Clamp01(factor); }

float MinMaxValue::Clamp(float value) const {
  return value < minValue ? minValue : std::min(value, maxValue);
}

void MinMaxValue::Add(float value) {
  minValue += value;
  maxValue += value;
}

}  // namespace toyshelf
