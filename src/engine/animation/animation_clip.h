#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/curve.h"

namespace toyshelf {

/// Keyframes of one property of one object beneath an animator. Every value is held as four
/// numbers: a number in x, a vector in xyz, a colour in rgba, a truth value as 0 or 1.
struct AnimationTrack {
  enum class Kind { Float, Vec3, Color, Bool };

  struct Key {
    float time = 0;  ///< Seconds from the start of the clip.
    Vec4 value;
    /// How the value comes into this key from the one before; without it, by the slopes.
    std::optional<Curve> ease;
    /// Change a second on the way in and out; the straight slope of the span where left out.
    std::optional<Vec4> in;
    std::optional<Vec4> out;
  };

  /// Names below the animator's object, "Lid/Hinge"; empty for that object itself.
  std::string path;
  /// `position`, `angles` or `scale` (local), `active`, or a field of a component: `color`, or
  /// `Image.color` to name the component. A suffix `.x` to `.z` or `.r` to `.a` picks one channel.
  std::string property;
  Kind kind = Kind::Float;
  std::vector<Key> keys;  ///< In order of time; at least one.
  Data source;            ///< Where it was written, for errors found when it is bound.

  /// Before the first key and after the last, the value of the nearer one.
  Vec4 Evaluate(float time) const;
};

/// Something that a clip says at a moment, heard through `Animator::OnClipEvent`.
struct AnimationEvent {
  float time = 0;  ///< Seconds from the start of the clip.
  std::string name;
  int value = 0;

  void Describe(Fields& fields) { fields("time", time)("name", name)("value", value); }
};

/// Keyframe animation of an object and those beneath it, from `path`.yaml:
///
///     length: 1        # Seconds; the last key or event when left out.
///     loop: true
///     tracks:
///       - {path: Lid, property: angles, keys: [[0, [0, 0, 0]], [0.4, [-100, 0, 0], OutBack]]}
///       - {path: Lid/Glow, property: color.a, keys: [{time: 0, value: 0, out: 4}, [1, 1]]}
///     events:
///       - {time: 0.4, name: PlayEffect, value: 2}
///
/// A key is `[time, value]`, `[time, value, ease]`, or `{time, value, ease, in, out}`.
class AnimationClip final : public Asset {
 public:
  static std::shared_ptr<AnimationClip> FromData(const Data& data);

  float length = 0;
  bool isLooping = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  ///< In order of time.
};

}  // namespace toyshelf
