/*
 * Carries a lifted piece: TurnToPicture rotates it and can measure its reach, and Follow uses that
 * reach to keep its edges inside the borders. Between frames Follow remembers the last finger
 * point and the last target, until Reset drops the point.
 */
#include "level/instruction/piece_carrier.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/camera/camera_controller.h"
#include "level/model/object_part.h"

namespace toyshelf {

void PieceCarrier::TurnToPicture(ObjectPart& part, Vec3 angles, const AnimationInfo& info,
                                 AnyRef id, bool isMeasured) {
  const Ref<SceneObject> piece = part.object;
  const Vec3 target = part.isNeedOverridePatternEulerAngles ? part.overridenEulerAngles : angles;
  const Vec3 former = piece->EulerAngles();
  Vec3 turned = target;
  // Hanging the piece under the camera for a moment lets the engine convert camera-relative angles
  // into world angles, which the tween needs.
  if (const Ref<Camera> camera = CameraController::Camera()) {
    const Ref<SceneObject> parent = piece->Parent();
    piece->SetParent(camera->object);
    piece->SetLocalEulerAngles(target);
    turned = piece->EulerAngles();
    piece->SetParent(parent);
  }
  if (isMeasured) {
    piece->SetEulerAngles(turned);
    part.SetupBoundsOffsets();
    piece->SetEulerAngles(former);
  }
  info.Setup(tween::Rotate(piece, turned, info.duration), id);
}

void PieceCarrier::Follow(ObjectPart& part, Vec3 hit, const MinMaxValue& xBorder,
                          const MinMaxValue& zBorder, const AnimationInfo& info, AnyRef id) {
  tween::Kill(id);
  float x = 0;
  float z = 0;
  if (lastPoint) {
    // The step is added to the last target, not to the piece's present place, which lags behind
    // while the tween runs. With a sensor of 2, a finger move of 0.5 shifts the target by 1.
    x = endPosition.x + sensor.x * (hit.x - lastPoint->x);
    z = endPosition.z + sensor.y * (hit.z - lastPoint->z);
  } else {
    endPosition = part.object->Position();
    x = endPosition.x;
    z = endPosition.z;
  }
  // Offsets are signed: with a border at -3 and a left offset of -0.5, an x of -2.8 would put the
  // edge at -3.3, so x becomes -2.5.
  if (x + part.LeftXOffset < xBorder.minValue) {
    x = xBorder.minValue - part.LeftXOffset;
  } else if (x + part.RightXOffset > xBorder.maxValue) {
    x = xBorder.maxValue - part.RightXOffset;
  }
  if (z + part.ForwardZOffset > zBorder.maxValue) {
    z = zBorder.maxValue - part.ForwardZOffset;
  } else if (z + part.BackwardZOffset < zBorder.minValue) {
    z = zBorder.minValue - part.BackwardZOffset;
  }
  endPosition = {x, hit.y + yOffset, z};
  info.Setup(tween::Move(part.object, endPosition, info.duration), id);
  lastPoint = hit;
}

}  // namespace toyshelf
