/*
 * Advances a fraction along the path's curve on each update, turns it into a distance and puts the
 * object there.
 */
#include "engine/animation/spline_follower.h"

#include <cmath>

#include "engine/core/time.h"

namespace toyshelf {

void SplineFollower::Describe(Fields& fields) {
  fields("spline", spline)("duration", duration)("speed", speed)("isFollowing", isFollowing)(
      "isLooping", isLooping)("turnsAlong", turnsAlong)("percent", percent);
}

void SplineFollower::SetPercent(float value) {
  percent = Clamp01(value);
  Place();
}

void SplineFollower::OnUpdate() {
  if (!isFollowing || !spline) return;
  const float length = spline->World().Length();
  // A duration wins over the speed: 4 seconds with a delta of 0.02 adds 0.005. A curve of no
  // length is done in one step, which avoids dividing by zero.
  const float step = duration > 0 ? Time::Delta() / duration
                     : length > 0 ? Time::Delta() * speed / length
                                  : 1;
  percent += step;
  const bool isAtEnd = percent >= 1;
  // Looping keeps the overshoot, so 1.25 goes on from 0.25.
  if (isAtEnd) percent = isLooping ? percent - std::floor(percent) : 1;
  Place();
  if (!isAtEnd) return;
  // Set before the event, so that a handler can switch following on again.
  isFollowing = isLooping;
  OnEnd();
}

void SplineFollower::Place() {
  if (!spline) return;
  const Spline& curve = spline->World();
  const float distance = percent * curve.Length();
  object->SetPosition(curve.PointAt(distance));
  if (turnsAlong) {
    const Vec3 tangent = curve.TangentAt(distance);
    if (tangent != Vec3()) object->SetRotation(LookRotation(tangent));
  }
}

REGISTER_COMPONENT(SplineFollower);

}  // namespace toyshelf
