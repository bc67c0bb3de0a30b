#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"

namespace toyshelf {

class SceneObject;
struct TweenState;

/// A handle to a change over time, which runs by itself from the moment it is made:
///
///     tween::Scale(object, 1, 0.3f).SetEase(Ease::OutBack).SetId(this).OnComplete(callback);
///
/// It reads its start value when its delay is over, and calls back even if it is of no length. It
/// dies silently with its target, and also with its id: give work that must outlive its starter
/// another id, or none. The default ease is `OutQuad`.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  /// The id is any object (a component, a `Token`) to kill or complete the tween by.
  Tween SetId(AnyRef id) const;
  Tween SetDelay(float seconds) const;
  Tween SetEase(Curve ease) const;
  Tween SetUnscaled(bool isUnscaled = true) const;
  /// Plays it that many times from the same start; `kForever` never completes.
  Tween SetLoops(int count) const;
  static constexpr int kForever = -1;

  /// Called after every step, the last included.
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  void Kill() const;
  /// Jumps to the end now.
  void Complete(bool withCallbacks = true) const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state;
};

/// Tweens, waits and calls one after another. Set a tween up before it is handed in: from then on
/// the sequence's id and clock hold for it. The default ease is `Linear`.
class Sequence : public Tween {
 public:
  explicit Sequence(AnyRef id = {});

  Sequence Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
};

namespace tween {

/// Calls `callback` after `seconds`; with 0, when tweens next move.
Tween After(float seconds, Action callback);
/// The same with `owner` as the tween's id and the function's owner.
template <class Owner, class Function>
Tween After(float seconds, Owner owner, Function function) {
  return After(seconds, {owner, std::move(function)}).SetId(owner);
}

/// The most general tween: `begin` runs when the delay is over and gives the function that applies
/// the eased progress. Both may use `target` freely.
using Step = std::function<void(float progress)>;
Tween Custom(AnyRef target, float duration, std::function<Step()> begin);

/// Hands `set` the values on the way from one to the other. It may use `target` freely.
Tween Value(AnyRef target, float from, float to, float duration, std::function<void(float)> set);
Tween Value(AnyRef target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);

Tween Move(Ref<SceneObject> object, Vec3 to, float duration);
Tween MoveX(Ref<SceneObject> object, float to, float duration);
Tween MoveY(Ref<SceneObject> object, float to, float duration);
Tween MoveZ(Ref<SceneObject> object, float to, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
/// Rotations take the shortest way to the Euler angles.
Tween Rotate(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalRotate(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);

/// Stops the tweens of that id where they are, without their callbacks.
void Kill(AnyRef id);
void Complete(AnyRef id, bool withCallbacks = true);
bool IsTweening(AnyRef id);

/// For the app: moves every tween on by this frame's time.
void Update();

}  // namespace tween
}  // namespace toyshelf
