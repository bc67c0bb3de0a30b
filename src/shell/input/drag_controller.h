#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

/// Turns drags on its object into class-wide events. Positions are fractions of the screen from
/// the bottom left; deltas are fractions of the screen times the sensor.
class DragController final : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  void SetNewSensor(Vec2 newSensor) { sensor = newSensor; }
  void SetDefaultSensor() { sensor = usualSensor; }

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

  Vec2 usualSensor{1, 1};
  /// A step no longer than this, in fractions of the screen, is dropped.
  float minDragForActive = 0;
  float defaultZOffset = 0;
  Vec2 sensor{1, 1};
};

}  // namespace toyshelf
