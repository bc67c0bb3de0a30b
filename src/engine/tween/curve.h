#pragma once

#include <vector>

namespace toyshelf {

struct Data;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// A value over time: a named ease from (0, 0) to (1, 1), or a smooth line through keys that never
/// overshoots them. In YAML: `OutBack`, or `[[0, 1], [0.5, 1.2], [1, 1]]`.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve(Ease ease = Ease::Linear) : ease(ease) {}
  /// At least one key, in order of time.
  explicit Curve(std::vector<Key> keys);

  /// Outside its span a curve keeps the value of its nearer end.
  float Evaluate(float time) const;

  static Curve FromData(const Data& data);
  Data ToData() const;

 private:
  float SlopeAt(int index) const;

  Ease ease = Ease::Linear;
  std::vector<Key> keys;
};

}  // namespace toyshelf
