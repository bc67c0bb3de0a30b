#pragma once

namespace toyshelf {

class Fields;

/// A range of floats, both ends included.
struct MinMaxValue {
  float minValue = 0;
  float maxValue = 0;

  void Describe(Fields& fields);

  /// With `isInt`, a whole number that stays below the upper end.
  float RandomValue(bool isInt = false) const;
  float Delta() const { return maxValue - minValue; }
  /// Where `value` lies between the ends, in [0, 1].
  float GetFactor(float value) const;
  float ValueBetween(float factor) const;
  float Clamp(float value) const;
  bool IsContain(float value) const { return minValue <= value && value <= maxValue; }
  void Add(float value);
};

}  // namespace toyshelf
