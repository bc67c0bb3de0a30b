#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace toyshelf {

class AnimationClip;

/// One state of an animator: a clip and how its time runs.
struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  ///< May be left out: the state then animates nothing.
  float speed = 1;
  /// The float that gives the state's normalized time instead of the clock; empty for the clock.
  std::string time;

  void Describe(Fields& fields) {
    fields("name", name)("clip", clip)("speed", speed)("time", time);
  }
};

/// A way from one state to another, taken once its trigger is set and its exit time is reached.
struct AnimatorTransition {
  std::string from;  ///< Empty for any state, the state itself included.
  std::string to;
  std::string trigger;  ///< Empty to go at the exit time alone.
  /// The normalized time of `from` (1 is the end of its first run) from which it may be taken.
  std::optional<float> exitTime;

  void Describe(Fields& fields) {
    fields("from", from)("to", to)("trigger", trigger)("exitTime", exitTime);
  }
};

/// Plays keyframe clips on its object and those beneath it, as a small machine of states that
/// triggers move between. A state's time runs with the clock or follows a named float. The first
/// state is where it starts. It animates after routines and tweens, so it has the last word.
///
///     Animator:
///       states:
///         - {name: Closed}
///         - {name: Cut, clip: animations/box/open, time: OpenBoxTime}
///         - {name: Open, clip: animations/box/open_end}
///       transitions:
///         - {from: Closed, to: Cut, trigger: OpenBox}
///         - {from: Cut, to: Open, exitTime: 1}
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  void Describe(Fields& fields) override;

  /// A trigger stays set until a transition takes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// The clips of its states as authored, in order.
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;
  /// Plays `clip` wherever the clip of that name (the last name of its path) would be played.
  void OverrideClip(std::string_view name, std::shared_ptr<AnimationClip> clip);
  /// Finds the animated objects anew, forgets the triggers and starts over from the first state.
  void Rebind();

  /// Empty before it first animates.
  std::string_view StateName() const;
  /// The time of the present state in runs of its clip: 1 is the end of the first.
  float NormalizedTime() const;

  /// An event of the playing clip, with its name and number.
  Event<const std::string&, int> OnClipEvent;

  float speed = 1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

 private:
  struct Bindings;

  void OnLateUpdate() override;

  void Enter(int state);
  /// Moves the present state's time on and raises the events passed. False when a listener
  /// changed the state or stopped the animator.
  bool Advance(float seconds);
  const AnimatorTransition* ReadyTransition() const;
  std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const;
  void Sample();

  std::set<std::string, std::less<>> triggers;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides;
  std::unique_ptr<Bindings> bindings;
  int current = -1;
  float time = 0;       ///< Seconds in the present state.
  float eventTime = 0;  ///< Up to which the present state's events have been raised.
  int entries = 0;      ///< Counts the states entered, to notice a listener's change.
};

}  // namespace toyshelf
