/*
 * Turns a time into a value, either by a named ease formula or by a smooth cubic through keys, and
 * converts both forms from and to data. Evaluate uses the ease when there are no keys; otherwise
 * it finds the span around the time and joins its two keys with slopes from SlopeAt. Both need key
 * times that strictly rise, which FromData checks and the constructor leaves to its caller.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace toyshelf {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips below 0 until t is about 0.63, so Out(Back, t) overshoots 1 before it settles.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * 20 * kPi / 3); }

/// A fall, then three ever lower hops.
float Bounce(float t) {
  // The arcs meet at height 1, at x = 1, 2 and 2.5; the first hop drops to 0.75 at x = 1.5.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float half) { return 1 + Quad(x - middle) - Quad(half); };
  if (x < 1) return Quad(x);
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

// Plays the ease backwards and upside down: Quad at 0.5 gives 1 - 0.25 = 0.75.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Eased(Ease ease, float t) {
  // Pins the ends exactly; the OutElastic formula alone would end at about 1.0005.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return Eased(ease, time);
  // A time equal to a key's belongs to the span after it, so with rising times the span is never
  // 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const int index = static_cast<int>(next - keys.begin());
  const Key& last = keys[index - 1];
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  return std::lerp(last.value, next->value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
}

float Curve::SlopeAt(int index) const {
  if (index == 0 || index + 1 == std::ssize(keys)) return 0;
  const auto slopeAfter = [this](int i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  // The harmonic mean is flat at a peak and never steep enough to overshoot.
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // Slopes of 1 and 3 give 1.5; slopes of opposite sign, or a flat one, give 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Curve Curve::FromData(const Data& data) {
  if (!data.IsList()) return ReadValue<Ease>(data);
  if (data.items.empty()) data.Fail("expected at least one key");
  std::vector<Key> keys;
  for (const Data& item : data.items) {
    const auto key = ReadValue<Vec2>(item);
    if (!keys.empty() && key.x <= keys.back().time) item.Fail("the keys' times must rise");
    keys.push_back({key.x, key.y});
  }
  return Curve(std::move(keys));
}

Data Curve::ToData() const {
  std::vector<Vec2> points;
  for (const Key& key : keys) points.emplace_back(key.time, key.value);
  return keys.empty() ? WriteValue(ease) : WriteValue(points);
}

}  // namespace toyshelf
