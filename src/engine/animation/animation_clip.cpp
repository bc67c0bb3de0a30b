/*
 * Reads animation clips from data and works out a track's value at a given time. Reading goes from
 * clip to tracks to keys; a track's kind, settled by its property and first value, decides how its
 * keys are read. Values of every kind are held in a `Vec4` with the unused parts zero, so they can
 * be blended alike. `Evaluate` leans on what reading makes sure of: at least one key, and keys in
 * order of time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace toyshelf {
namespace {

using Kind = AnimationTrack::Kind;

// "position.x" passes, as its last dot is at 8 and 8 + 2 is its length. A longer ending, as in
// "color.red", does not.
bool HasChannel(const std::string& property) {
  const size_t dot = property.rfind('.');
  return dot != std::string::npos && dot + 2 == property.size() &&
         std::string_view("xyzrgba").find(property.back()) != std::string_view::npos;
}

/// Built-in properties say their kind; a component's field shows it by its first value.
Kind KindOf(const std::string& property, const Data& firstValue) {
  if (HasChannel(property)) return Kind::Float;
  if (property == "position" || property == "angles" || property == "scale") return Kind::Vec3;
  if (property == "active") return Kind::Bool;
  // A list of neither three nor four numbers also counts as a colour here, and `ReadOfKind` then
  // refuses it.
  if (firstValue.IsList()) return firstValue.items.size() == 3 ? Kind::Vec3 : Kind::Color;
  if (firstValue.text == "true" || firstValue.text == "false") return Kind::Bool;
  if (firstValue.kind != Data::Kind::Plain) return Kind::Color;
  try {
    ReadValue<float>(firstValue);
    return Kind::Float;
  } catch (const AssetError&) {
    return Kind::Color;  // A name from the palette.
  }
}

Vec4 ReadOfKind(const Data& data, Kind kind, const std::string& property) {
  switch (kind) {
    case Kind::Float: return Vec4(ReadValue<float>(data), 0, 0, 0);
    case Kind::Bool: return Vec4(ReadValue<bool>(data) ? 1 : 0, 0, 0, 0);
    case Kind::Vec3:
      // A scale may be one number for all three.
      if (property == "scale" && data.IsScalar()) return Vec4(Vec3(ReadValue<float>(data)), 0);
      if (!data.IsList()) data.Fail("expected three numbers");
      return Vec4(ReadValue<Vec3>(data), 0);
    case Kind::Color: {
      if (data.IsList() && data.items.size() != 4) data.Fail("expected a colour or four numbers");
      if (data.IsList()) return ReadValue<Vec4>(data);
      const Color color = ReadValue<Color>(data);
      return {color.r, color.g, color.b, color.a};
    }
  }
  return {};
}

AnimationTrack::Key ReadKey(const Data& data, Kind kind, const std::string& property) {
  AnimationTrack::Key key;
  // The short form: [0.5, 2] is a key at 0.5 with the value 2. Slopes can be given only in the map
  // form below.
  if (data.IsList()) {
    if (data.items.size() < 2 || data.items.size() > 3) {
      data.Fail("expected [time, value] or [time, value, ease]");
    }
    key.time = ReadValue<float>(data.items[0]);
    key.value = ReadOfKind(data.items[1], kind, property);
    if (data.items.size() == 3) key.ease = Curve::FromData(data.items[2]);
    return key;
  }
  if (!data.IsMap()) data.Fail("expected a key");
  for (const Data& entry : data.Entries()) {
    if (entry.key == "time") {
      key.time = ReadValue<float>(entry);
    } else if (entry.key == "value") {
      key.value = ReadOfKind(entry, kind, property);
    } else if (entry.key == "ease") {
      key.ease = Curve::FromData(entry);
    } else if (entry.key == "in" || entry.key == "out") {
      (entry.key == "in" ? key.in : key.out) = ReadOfKind(entry, kind, property);
    } else {
      entry.Fail("is not a field of a key");
    }
  }
  if (!data.Find("value")) data.Fail("a key needs a value");
  return key;
}

AnimationTrack ReadTrack(const Data& data) {
  AnimationTrack track;
  track.source = data;
  const Data* keys = data.Find("keys");
  for (const Data& entry : data.Entries()) {
    if (entry.key == "path") {
      track.path = ReadValue<std::string>(entry);
    } else if (entry.key == "property") {
      track.property = ReadValue<std::string>(entry);
    } else if (entry.key != "keys") {
      entry.Fail("is not a field of a track");
    }
  }
  if (track.path == ".") track.path.clear();
  if (track.property.empty()) data.Fail("a track needs a property");
  if (!keys || keys->Items().empty()) data.Fail("a track needs keys");
  const Data& first = keys->items[0];
  const Data* firstValue =
      first.IsList() && first.items.size() > 1 ? &first.items[1] : first.Find("value");
  // Fields may come in any order, but keys can't be read before the property and kind are known,
  // so they wait until here. The first key decides for the whole track.
  track.kind = KindOf(track.property, firstValue ? *firstValue : first);
  for (const Data& key : keys->Items()) {
    track.keys.push_back(ReadKey(key, track.kind, track.property));
    // Equal times pass and make a jump: with two keys at 1, `Evaluate` takes the later one from
    // time 1 on.
    if (track.keys.size() > 1 && track.keys.back().time < track.keys[track.keys.size() - 2].time) {
      key.Fail("keys go in order of time");
    }
  }
  return track;
}

/// Cubic Hermite between two values with their slopes, over a span of `span` seconds.
Vec4 Hermite(Vec4 from, Vec4 to, Vec4 fromSlope, Vec4 toSlope, float span, float t) {
  // Gives `from` at `t` 0 and `to` at 1. Slopes are per second, hence the factor `span`: from 0 to
  // 0 with slopes 1 and -1 over 2 seconds, the middle is 0.125 * 2 + 0.125 * 2 = 0.5.
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * span * fromSlope +
         (-2 * t3 + 3 * t2) * to + (t3 - t2) * span * toSlope;
}

}  // namespace

Vec4 AnimationTrack::Evaluate(float time) const {
  // Finds the first key later than `time`. With keys at 0, 1 and 3, time 2 falls between 1 and 3
  // at `t` 0.5; before the first key or after the last, the end value holds. As `next` is strictly
  // later, `span` is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *(next - 1);
  if (kind == Kind::Bool) return last.value;

  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  // The ease belongs to the key being reached and wins over any slopes.
  if (next->ease) return glm::mix(last.value, next->value, next->ease->Evaluate(t));
  if (!last.out && !next->in) return glm::mix(last.value, next->value, t);
  const Vec4 straight = (next->value - last.value) / span;
  return Hermite(last.value, next->value, last.out.value_or(straight), next->in.value_or(straight),
                 span, t);
}

std::shared_ptr<AnimationClip> AnimationClip::FromData(const Data& data) {
  if (!data.IsMap()) data.Fail("expected the fields of a clip");
  auto clip = std::make_shared<AnimationClip>();
  std::optional<float> length;
  for (const Data& entry : data.Entries()) {
    if (entry.key == "length") {
      length = ReadValue<float>(entry);
    } else if (entry.key == "loop") {
      clip->isLooping = ReadValue<bool>(entry);
    } else if (entry.key == "tracks") {
      for (const Data& track : entry.Items()) clip->tracks.push_back(ReadTrack(track));
    } else if (entry.key == "events") {
      clip->events = ReadValue<std::vector<AnimationEvent>>(entry);
    } else {
      entry.Fail("is not a field of a clip");
    }
  }
  // Has to come before the length is worked out, which takes the last event for the latest. Events
  // at the same time keep their order.
  std::ranges::stable_sort(clip->events, {}, &AnimationEvent::time);
  if (!length) {
    length = 0;
    for (const AnimationTrack& track : clip->tracks)
      length = std::max(*length, track.keys.back().time);
    if (!clip->events.empty()) length = std::max(*length, clip->events.back().time);
  }
  // A worked-out length starts at 0 and only grows, so a negative one was given and `Find` has an
  // entry to report.
  if (*length < 0) data.Find("length")->Fail("a clip cannot be shorter than nothing");
  clip->length = *length;
  return clip;
}

}  // namespace toyshelf
