#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Camera;

/// Turns drags on its object into class-wide events. Positions are fractions of the screen from
/// the bottom left; deltas are fractions of the screen times the sensor.
///
/// In the under-finger mode a step is instead how far the point under the finger moved across a
/// level plane `yDistance` above the ground that `mainCamera` sees there, in world units along x
/// and z.
class DragController final : public Component, public DragHandler {
 public:
  /// Whether drags follow the point under the finger. Off unless a mechanic asks for it.
  static inline AppLocal<bool> UseUnderFingerDrag{false};

  void Describe(Fields& fields) override;

  void SetNewSensor(Vec2 newSensor) { sensor = newSensor; }
  void SetDefaultSensor() { sensor = usualSensor; }
  /// Lays the under-finger plane at the world height `y`.
  void SetYPositionToPlane(float y);

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  static inline Event<Vec2> OnDragBegin;
  /// The position and the delta of one step. The first step of a drag is `defaultZOffset` long
  /// in the direction the finger first moved.
  static inline Event<Vec2, Vec2> OnProcessDrag;
  static inline Event<> OnDragEnd;

 private:
  void OnCreate() override { sensor = usualSensor; }
  /// How far the point under `screenPoint` (pixels) moved since the last one, along x and z; zero
  /// when the finger is over nothing, which leaves the last point as it was.
  Vec2 UnderFingerDelta(Vec3 screenPoint);

  Vec2 usualSensor{1, 1};
  /// A step no longer than this, in fractions of the screen, is dropped.
  float minDragForActive = 0;
  /// What the under-finger ray hits.
  LayerMask layerMask = LayerMask::All();
  Ref<SceneObject> dragGroundObject;
  Ref<Camera> mainCamera;
  float defaultZOffset = 0;

  Vec2 sensor{1, 1};
  /// The under-finger plane's height above the ground hit.
  float yDistance = 0;
  Vec3 lastMousePosition{0};
};

}  // namespace toyshelf
