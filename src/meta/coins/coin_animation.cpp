/*
 * Moves one sprite in two stages. Initialize places it and springs it out with tweens;
 * StartAnimation finishes those tweens and lays out a three-point path, which OnUpdate then
 * follows until the duration has passed and the arrival is reported. Positions are converted to
 * the parent's space on the way in.
 */
#include "meta/coins/coin_animation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "shell/helpers/bezier_curve_helper.h"

namespace toyshelf {

REGISTER_COMPONENT(CoinAnimation);

namespace {

float Between(float min, float max) { return Random::Shared().Float(min, max); }

}  // namespace

void CoinAnimation::Describe(Fields& fields) {
  fields("minOffset", minOffset)("maxOffset", maxOffset);
  fields("minPositionOffset", minPositionOffset)("maxPositionOffset", maxPositionOffset);
  fields("scaleAnimationInfo", scaleAnimationInfo);
}

Vec3 CoinAnimation::ToParent(Vec3 world) const {
  const Ref<SceneObject> parent = object->Parent();
  return parent ? parent->ToLocal(world) : world;
}

void CoinAnimation::Initialize(Vec3 position, Ref<SceneObject> parent,
                               const CoinAnimationInfo& coinAnimationInfo, int coinCount) {
  const Vec2 offset(Between(minOffset.x, maxOffset.x), Between(minOffset.y, maxOffset.y));
  const Vec2 shift(Between(minPositionOffset.x, maxPositionOffset.x),
                   Between(minPositionOffset.y, maxPositionOffset.y));

  // Clears what an earlier flight left, so a sprite that is initialized again does not carry on
  // along its old path.
  points.clear();
  isMoveAvailable = false;
  bezierTime = 0;
  currentTime = 0;
  endMoveCallback = {};
  info = coinAnimationInfo;
  coinsCount = coinCount;

  // Must come before ToParent, which converts with whatever parent the object has at that moment.
  object->SetParent(parent);
  const Vec3 start = ToParent(position);
  // Shift and offset are both measured from `start`: with a start x of 100, a shift of 5 and an
  // offset of 40, the sprite springs from 105 to 140.
  object->SetLocalPosition(start + Vec3(shift, 0));
  object->SetLocalScale(0.001f);

  const AnimationInfo& spring = info.startMoveAnimationInfo;
  tween::LocalMove(object, start + Vec3(offset, 0), spring.duration)
      .SetEase(spring.curve)
      .SetId(this);
  tween::Scale(object, info.normalScale, scaleAnimationInfo.duration)
      .SetEase(scaleAnimationInfo.curve)
      .SetId(this);
}

void CoinAnimation::StartAnimation(Vec3 endPosition, Callback<int> onStartFly,
                                   Callback<int> onEndFly) {
  // A spring-out still running would pull against the flight.
  tween::Complete(this);
  onStartFly(coinsCount);
  endMoveCallback = {this, [this, onEndFly] { onEndFly(coinsCount); }};

  // Read after the tweens are completed, so the flight leaves from the end of the spring-out and
  // not from a point partway.
  const Vec3 current = object->LocalPosition();
  const Vec3 end = ToParent(endPosition);
  const Vec3 bend(Between(info.minBezieOffset.x, info.maxBezieOffset.x),
                  Between(info.minBezieOffset.y, info.maxBezieOffset.y),
                  Between(info.minBezieOffset.z, info.maxBezieOffset.z));
  // The middle point is the halfway point plus the random bend: from (0, 0) to (200, 100) with a
  // bend of (0, 50) it is (100, 100).
  points = {current, (end + current) * 0.5f + bend, end};
  isMoveAvailable = true;
}

void CoinAnimation::OnUpdate() {
  if (!isMoveAvailable) return;
  currentTime += Time::Delta();
  const float duration = info.moveAnimationInfo.duration;
  // A duration of zero would divide by zero, so it counts as a finished flight and the sprite
  // arrives on its first update.
  const float share = duration > 0 ? std::clamp(currentTime / duration, 0.0f, 1.0f) : 1;
  bezierTime = info.moveAnimationInfo.curve.Evaluate(share);
  object->SetLocalPosition(BezierCurveHelper::GetBezierPositionForTime(bezierTime, points));
  if (currentTime >= duration) {
    // Cleared before the callback, which therefore already sees IsMoving as false.
    isMoveAvailable = false;
    endMoveCallback();
  }
}

void CoinAnimation::OnDestroy() { tween::Kill(this); }

}  // namespace toyshelf
