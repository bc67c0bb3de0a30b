/*
 * Reads and writes the ranges and gradients of effects, each with a short form: a single value
 * stands for a range without spread or a gradient of one colour. `FromData` tells the forms apart
 * by the kind of data, and the ranges' `ToData` goes back to the short form when both ends are
 * equal.
 */
#include "engine/animation/ranges.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace toyshelf {

Range Range::FromData(const Data& data) {
  if (data.IsScalar()) return ReadValue<float>(data);
  const Vec2 bounds = ReadValue<Vec2>(data);
  return {bounds.x, bounds.y};
}

Data Range::ToData() const { return min == max ? WriteValue(min) : WriteValue(Vec2(min, max)); }

ColorRange ColorRange::FromData(const Data& data) {
  // A list always means two colours here, so a lone colour must be written in another form.
  if (!data.IsList()) return ReadValue<Color>(data);
  if (data.items.size() != 2) data.Fail("expected a colour or two");
  return {ReadValue<Color>(data.items[0]), ReadValue<Color>(data.items[1])};
}

Data ColorRange::ToData() const {
  if (min == max) return WriteValue(min);
  Data list{Data::Kind::List};
  list.items = {WriteValue(min), WriteValue(max)};
  return list;
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return kWhite;
  // Finds the first key later than `t`, so the span below is never empty, even where keys share a
  // time. Between keys at 0.2 and 0.6, 0.3 mixes in a quarter of the later colour.
  const auto next = std::ranges::upper_bound(keys, t, {}, &std::pair<float, Color>::first);
  if (next == keys.begin()) return keys.front().second;
  if (next == keys.end()) return keys.back().second;
  const auto& last = *(next - 1);
  return Mix(last.second, next->second, (t - last.first) / (next->first - last.first));
}

Gradient Gradient::FromData(const Data& data) {
  if (!data.IsList()) return ReadValue<Color>(data);
  Gradient gradient;
  gradient.keys.clear();
  for (const Data& key : data.Items()) {
    if (!key.IsList() || key.items.size() != 2) key.Fail("expected [time, colour]");
    gradient.keys.emplace_back(ReadValue<float>(key.items[0]), ReadValue<Color>(key.items[1]));
    // Equal times pass and make a hard step, but `Evaluate` searches by halves and needs the
    // order.
    if (gradient.keys.size() > 1 && gradient.keys.back().first < gradient.keys.end()[-2].first) {
      key.Fail("keys go in order of time");
    }
  }
  return gradient;
}

Data Gradient::ToData() const {
  Data list{Data::Kind::List};
  for (const auto& [time, color] : keys) {
    Data key{Data::Kind::List};
    key.items = {WriteValue(time), WriteValue(color)};
    list.items.push_back(std::move(key));
  }
  return list;
}

}  // namespace toyshelf
