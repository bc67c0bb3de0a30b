/*
 * Runs tweens from a shared list: Start adds a state to it, the setters alter that state, and
 * Update advances its clock once a frame and drops those that are over. Seek turns a time into
 * loops and progress; Show applies the eased progress and passes the time on to a sequence's
 * members. A tween joined to a sequence leaves the list at the next Update and is moved only by
 * the sequence, which holds it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/time.h"

namespace toyshelf {
namespace {

// Frame times that add up to a duration should end it, whatever their rounding.
constexpr float kSlack = 1e-4f;

}  // namespace

struct TweenState {
  /// A tween within a sequence.
  struct Member {
    std::shared_ptr<TweenState> tween;
    float start;
  };

  bool IsAlive() const { return !isOver && !target.IsGone() && !id.IsGone(); }
  // An endless tween counts as one loop here.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  /// Brings the tween to `time`, counted from before its delay.
  void Seek(float time, bool withCallbacks) {
    time -= delay;
    if (time < -kSlack) return;
    // Plays out each loop the time has passed: with a duration of 2 and three loops, time 5 ends
    // two and shows the third at 0.5.
    while (IsAlive()) {
      const float inLoop = time - duration * static_cast<float>(loopsDone);
      const bool isAtEnd = inLoop >= duration - kSlack;
      Show(isAtEnd ? 1 : std::max(inLoop, 0.0f) / duration, withCallbacks);
      if (!isAtEnd || !IsAlive()) return;
      if (++loopsDone == loops) {
        // Set first, so that the callback already finds the tween inactive.
        isOver = true;
        if (withCallbacks) onComplete();
        return;
      }
      for (const Member& member : members) member.tween->Rewind();
      // Without a duration, time can't leave the loop and an endless tween would spin here, so a
      // call plays just one.
      if (duration <= 0) return;
    }
  }

  void Show(float progress, bool withCallbacks) {
    const float eased = ease.Evaluate(progress);
    try {
      // Emptied as it is called, so the start is read once. If it throws, step stays empty and the
      // tween runs on to its callbacks without applying anything.
      if (begin) step = std::exchange(begin, {})();
      if (step) step(eased);
    } catch (...) {
      Faults::Report();
      step = {};
    }
    // The ease bends the members' clock: an eased 0.25 of 2 seconds is 0.5. The end uses the full
    // duration, so members finish even under a curve that doesn't end at 1.
    const float time = progress < 1 ? eased * duration : duration;
    for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
      members[i].tween->Seek(time - members[i].start, withCallbacks);
    }
    if (withCallbacks && IsAlive()) onUpdate();
  }

  void Rewind() {
    isOver = false;
    loopsDone = 0;
    for (const Member& member : members) member.tween->Rewind();
  }

  AnyRef target;
  AnyRef id;
  float delay = 0;
  float duration = 0;
  int loops = 1;
  Curve ease = Ease::OutQuad;
  bool isUnscaled = false;
  std::function<tween::Step()> begin;
  tween::Step step;
  Action onUpdate;
  Action onComplete;
  std::vector<Member> members;
  float lastStart = 0;

  float elapsed = 0;
  int loopsDone = 0;
  bool isOver = false;
  bool isMember = false;
};

namespace {

AppLocal<std::vector<std::shared_ptr<TweenState>>> running;

std::shared_ptr<TweenState> Start() {
  return running->emplace_back(std::make_shared<TweenState>());
}

// Gathers handles first, so that callbacks run by Complete can start tweens without upsetting this
// walk. Members are left out, as their sequence drives them.
std::vector<Tween> WithId(AnyRef id) {
  std::vector<Tween> found;
  for (const auto& state : *running) {
    if (id && state->id == id && !state->isMember && state->IsAlive()) found.emplace_back(state);
  }
  return found;
}

}  // namespace

Tween Tween::SetId(AnyRef id) const {
  state->id = id;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  state->delay = seconds;
  return *this;
}

Tween Tween::SetEase(Curve ease) const {
  state->ease = std::move(ease);
  return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
  state->isUnscaled = isUnscaled;
  return *this;
}

Tween Tween::SetLoops(int count) const {
  state->loops = count == 0 ? 1 : count;
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsAlive(); }

void Tween::Kill() const {
  if (state) state->isOver = true;
}

void Tween::Complete(bool withCallbacks) const {
  if (IsActive() && state->loops != kForever) {
    // The copy keeps the state alive if a callback lets go of this handle.
    std::shared_ptr(state)->Seek(state->Length(), withCallbacks);
  }
}

Sequence::Sequence(AnyRef id) : Tween(Start()) { SetId(id).SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
  state->lastStart = state->duration;
  return Join(tween);
}

// After appending tweens of 0.5 and 0.3 seconds, joining one of 1 starts it at 0.5 and stretches
// the sequence to 1.5, where the next Append begins. The tween's length is read now, so changing
// it later doesn't move what follows.
Sequence Sequence::Join(const Tween& tween) const {
  tween.state->isMember = true;
  state->members.push_back({tween.state, state->lastStart});
  state->duration = std::max(state->duration, state->lastStart + tween.state->Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(tween::After(seconds, {})); }

Sequence Sequence::AppendCallback(Action callback) const {
  return Append(tween::After(0, std::move(callback)));
}

namespace tween {

Tween After(float seconds, Action callback) {
  const auto state = Start();
  state->duration = std::max(seconds, 0.0f);
  return Tween(state).OnComplete(std::move(callback));
}

Tween Custom(AnyRef target, float duration, std::function<Step()> begin) {
  if (!target) ThrowAbsent(typeid(Object));
  const auto state = Start();
  state->target = target;
  state->duration = std::max(duration, 0.0f);
  state->begin = std::move(begin);
  return Tween(state);
}

void Kill(AnyRef id) {
  for (const Tween& tween : WithId(id)) tween.Kill();
}

void Complete(AnyRef id, bool withCallbacks) {
  for (const Tween& tween : WithId(id)) tween.Complete(withCallbacks);
}

bool IsTweening(AnyRef id) { return !WithId(id).empty(); }

void Update() {
  // Tweens that the callbacks make wait for the next frame.
  for (size_t i = 0, count = running->size(); i < count; ++i) {
    // Refers to the state itself, as callbacks may grow the list and move its pointers.
    TweenState& state = *(*running)[i];
    if (state.isMember) continue;
    state.elapsed += state.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    state.Seek(state.elapsed, true);
  }
  std::erase_if(*running, [](const auto& state) { return state->isMember || !state->IsAlive(); });
}

}  // namespace tween
}  // namespace toyshelf
