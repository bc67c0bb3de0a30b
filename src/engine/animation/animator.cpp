/*
 * Each late update moves the present state's time on, raises the clip events passed, takes at most
 * one ready transition and writes the clip's values into the bound objects. Timing, events and
 * sampling all get their clip from `ClipOf`, so an override applies to them alike. `Advance`
 * compares `entries` before and after each listener call, and when it returns false the update
 * ends without touching the animator again. `current` is -1 until the first update and after
 * `Rebind`.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/track_binding.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace toyshelf {
namespace {

// However long a frame, a looping clip raises its events for no more than this many runs.
constexpr int kMostRunsAFrame = 16;

// A looping time wraps, also below zero: with a length of 2, a time of 5 gives 1 and -0.5 gives
// 1.5. Otherwise the clip holds its first or last pose.
float ClipTime(const AnimationClip& clip, float time) {
  if (clip.length <= 0) return 0;
  if (!clip.isLooping) return std::clamp(time, 0.0f, clip.length);
  return time - std::floor(time / clip.length) * clip.length;
}

}  // namespace

// Defined here to keep `TrackBinding` out of the header; the constructor and destructor must
// follow it, since `unique_ptr` needs the complete type to delete it. The key shares ownership, so
// a clip lives as long as its bindings.
struct Animator::Bindings {
  std::map<std::shared_ptr<const AnimationClip>, std::vector<TrackBinding>> byClip;
};

Animator::Animator() : bindings(std::make_unique<Bindings>()) {}
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
  fields("speed", speed)("states", states)("transitions", transitions);
}

void Animator::SetTrigger(std::string_view name) { triggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = triggers.find(name); found != triggers.end()) triggers.erase(found);
}

// Looks the name up first, so that a string is built only for a new name.
void Animator::SetFloat(std::string_view name, float value) {
  const auto found = floats.find(name);
  if (found != floats.end()) {
    found->second = value;
  } else {
    floats.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = floats.find(name);
  return found != floats.end() ? found->second : 0;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::Clips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const AnimatorState& state : states) {
    if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) {
      clips.push_back(state.clip);
    }
  }
  return clips;
}

// A null clip is kept as an override too: the states concerned then animate nothing.
void Animator::OverrideClip(std::string_view name, std::shared_ptr<AnimationClip> clip) {
  overrides[std::string(name)] = std::move(clip);
}

// Floats and overrides survive. The raised count stops an `Advance` that is in the middle of
// calling listeners, since `current` no longer indexes a state.
void Animator::Rebind() {
  bindings->byClip.clear();
  triggers.clear();
  current = -1;
  ++entries;
}

std::string_view Animator::StateName() const {
  return current >= 0 ? std::string_view(states[current].name) : std::string_view();
}

float Animator::NormalizedTime() const {
  if (current < 0) return 0;
  const std::shared_ptr<AnimationClip> clip = ClipOf(states[current]);
  // A state without a clip, or with one of no length, counts as finished, so an exit time of up to
  // 1 lets it go at once.
  return clip && clip->length > 0 ? time / clip->length : 1;
}

std::shared_ptr<AnimationClip> Animator::ClipOf(const AnimatorState& state) const {
  if (!state.clip) return nullptr;
  const std::string name = state.clip->Name();
  const auto found = name.empty() ? overrides.end() : overrides.find(name);
  return found != overrides.end() ? found->second : state.clip;
}

void Animator::OnLateUpdate() {
  if (states.empty()) return;
  if (current < 0) Enter(0);
  if (!Advance(Time::Delta() * speed)) return;
  if (const AnimatorTransition* transition = ReadyTransition()) {
    // Taken before the target is looked up, so a trigger that leads to an unknown state is used up
    // as well.
    ResetTrigger(transition->trigger);
    const auto to = std::ranges::find(states, transition->to, &AnimatorState::name);
    if (to == states.end()) {
      LogError("{}: the animator has no state '{}'", object->Path(), transition->to);
      return;
    }
    Enter(static_cast<int>(to - states.begin()));
    // Raises the new state's events at time 0, or reads its float, before the first pose is
    // sampled.
    if (!Advance(0)) return;
  }
  Sample();
}

void Animator::Enter(int state) {
  current = state;
  time = 0;
  // Below zero, so that an event at time 0 counts as not yet raised.
  eventTime = -1;
  ++entries;
}

bool Animator::Advance(float seconds) {
  const AnimatorState& state = states[current];
  const std::shared_ptr<AnimationClip> clip = ClipOf(state);
  const float length = clip ? clip->length : 0;
  if (state.time.empty()) {
    time += seconds * state.speed;
  } else {
    time = GetFloat(state.time) * length;
  }
  const float from = eventTime;
  // Follows the time backwards too: when a float winds the state back, nothing is raised, but the
  // events are passed again on the way forward.
  eventTime = time;
  if (!clip || clip->events.empty() || time <= from) return true;

  const Ref<Animator> self = this;
  const int entry = entries;
  const bool isLooping = clip->isLooping && length > 0;
  const int firstRun = isLooping ? std::max(0, static_cast<int>(std::floor(from / length))) : 0;
  const int lastRun = isLooping ? static_cast<int>(std::floor(time / length)) : 0;
  // With a length of 1, going from 0.9 to 2.3 visits runs 0 to 2; an event at 0.4 falls at 0.4,
  // 1.4 and 2.4, and only 1.4 is raised. After a very long frame the oldest runs are dropped.
  for (int run = std::max(firstRun, lastRun - kMostRunsAFrame); run <= lastRun; ++run) {
    for (const AnimationEvent& event : clip->events) {
      const float at = static_cast<float>(run) * length + event.time;
      if (at <= from || at > time) continue;
      OnClipEvent(event.name, event.value);
      // The listener may have destroyed the animator, so `self` is tested before any member is
      // read.
      if (!self || !IsRunning() || entries != entry) return false;
    }
  }
  return true;
}

const AnimatorTransition* Animator::ReadyTransition() const {
  const AnimatorState& state = states[current];
  // The first match in authored order wins. One with neither trigger nor exit time is never taken.
  for (const AnimatorTransition& transition : transitions) {
    if (!transition.from.empty() && transition.from != state.name) continue;
    if (!transition.trigger.empty() && !triggers.contains(transition.trigger)) continue;
    if (transition.trigger.empty() && !transition.exitTime) continue;
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) continue;
    return &transition;
  }
  return nullptr;
}

void Animator::Sample() {
  const std::shared_ptr<AnimationClip> clip = ClipOf(states[current]);
  if (!clip) return;
  auto found = bindings->byClip.find(clip);
  if (found == bindings->byClip.end()) {
    found = bindings->byClip.emplace(clip, BindClip(*clip, *object)).first;
  }
  const float at = ClipTime(*clip, time);
  for (const TrackBinding& binding : found->second) binding.apply(binding.track->Evaluate(at));
}

REGISTER_COMPONENT(Animator);

}  // namespace toyshelf
