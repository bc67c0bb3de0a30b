/*
 * Two components compare a position with that of the frame before and drive something from the
 * difference: a turning tween in one, an animator's speed in the other. Both work only while their
 * flag is set. The start calls record the present position before the first comparison, so that a
 * stale point does not read as a jump. A frame without movement leaves heading and speed as they
 * were.
 */
#include "shell/helpers/movement_followers.h"

#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace toyshelf {

REGISTER_COMPONENT(UpdateAngleByPosition);
REGISTER_COMPONENT(UpdateAnimatorSpeedByPosition);

void UpdateAngleByPosition::Describe(Fields& fields) {
  fields("mainRigidbody", mainRigidbody)("rotateDuration", rotateDuration);
}

void UpdateAngleByPosition::StartUpdateAngle() {
  if (isUpdateAvailable || !mainRigidbody) return;
  previousPosition = mainRigidbody->object->Position();
  isUpdateAvailable = true;
}

void UpdateAngleByPosition::OnUpdate() {
  if (!isUpdateAvailable || !mainRigidbody) return;
  const Ref<SceneObject> body = mainRigidbody->object;
  const Vec3 position = body->Position();
  const Vec3 delta = position - previousPosition;
  const float angle = std::atan2(delta.x, delta.z);
  // The angle is 0 along +z and grows towards +x, so a step of (1, 0, 0) gives pi/2, a turn to 90
  // degrees. A zero step would also read as angle 0, hence the second test.
  if (std::abs(angle - previousAngle) > 1e-5f && delta != Vec3(0)) {
    // Ends the turn still under way, so that two tweens never pull the body to different headings.
    tween::Kill(this);
    const Vec3 euler = body->EulerAngles();
    tween::Rotate(body, {euler.x, glm::degrees(angle), euler.z}, rotateDuration).SetId(this);
    previousAngle = angle;
  }
  previousPosition = position;
}

void UpdateAngleByPosition::OnDestroy() { tween::Kill(this); }

void UpdateAnimatorSpeedByPosition::Describe(Fields& fields) {
  fields("speedCoefficient", speedCoefficient)("animator", animator);
}

void UpdateAnimatorSpeedByPosition::StartUpdateSpeed() {
  previousPosition = object->Position();
  isUpdateAvailable = true;
}

void UpdateAnimatorSpeedByPosition::OnUpdate() {
  if (!isUpdateAvailable) return;
  const Vec3 position = object->Position();
  const Vec2 delta{position.x - previousPosition.x, position.z - previousPosition.z};
  if (animator && delta != Vec2(0)) animator->speed = glm::length(delta) * speedCoefficient;
  previousPosition = position;
}

}  // namespace toyshelf
