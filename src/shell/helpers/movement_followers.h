#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Animator;
class Rigidbody;

/// Turns a moving body about the vertical to face the way it goes, between its start and stop
/// calls, which authored events make.
class UpdateAngleByPosition final : public Component {
 public:
  void Describe(Fields& fields) override;

  void StartUpdateAngle();
  void StopUpdateAngle() { isUpdateAvailable = false; }

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<Rigidbody> mainRigidbody;
  float rotateDuration = 0.1f;  ///< Seconds to swing round to a new heading.
  Vec3 previousPosition{0};
  float previousAngle = 0;  ///< Radians.
  bool isUpdateAvailable = false;
};

/// Plays an animator as fast as its object moves over the ground, so that legs or wheels keep up
/// with the walk, between its start and stop calls, which authored events make.
class UpdateAnimatorSpeedByPosition final : public Component {
 public:
  void Describe(Fields& fields) override;

  void StartUpdateSpeed();
  void StopUpdateSpeed() { isUpdateAvailable = false; }

 private:
  void OnUpdate() override;

  float speedCoefficient = 0.1f;  ///< Animator speed for each unit moved in a frame.
  Ref<Animator> animator;
  Vec3 previousPosition{0};
  bool isUpdateAvailable = false;
};

}  // namespace toyshelf
