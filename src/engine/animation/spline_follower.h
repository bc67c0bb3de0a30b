#pragma once

#include "engine/animation/spline_path.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// Moves its object along a spline: over a duration, at a speed, or to a fraction of the way that
/// it is given. It follows in `OnUpdate`.
class SplineFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The fraction of the way it is at, in [0, 1].
  float Percent() const { return percent; }
  /// Puts the object there at once.
  void SetPercent(float value);

  /// Raised each time it reaches the end, before it goes round again when it loops.
  Event<> OnEnd;

  Ref<SplinePath> spline;
  /// Seconds for the whole way; with none, it goes at `speed`. Both take scaled time.
  float duration = 0;
  float speed = 1;  ///< Units a second.
  bool isFollowing = true;
  bool isLooping = false;
  /// Turns its object to face along the curve.
  bool turnsAlong = false;

 private:
  void OnUpdate() override;
  void Place();

  float percent = 0;
};

}  // namespace toyshelf
