#include "shell/input/drag_controller.h"

#include "shell/helpers/extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(DragController);

void DragController::Describe(Fields& fields) {
  fields("usualSensor", usualSensor)("minDragForActive", minDragForActive);
  fields("defaultZOffset", defaultZOffset);
}

void DragController::OnBeginDrag(const PointerEvent& pointer) {
  const Vec2 position = Extensions::ScreenToPoint(pointer.position);
  OnDragBegin(position);
  OnProcessDrag(position, Normalized(pointer.delta) * defaultZOffset);
}

void DragController::OnDrag(const PointerEvent& pointer) {
  const Vec2 step = Extensions::ScreenToPoint(pointer.delta);
  if (glm::length(step) <= minDragForActive) return;
  OnProcessDrag(Extensions::ScreenToPoint(pointer.position), step * sensor);
}

void DragController::OnEndDrag(const PointerEvent&) { OnDragEnd(); }

}  // namespace toyshelf
