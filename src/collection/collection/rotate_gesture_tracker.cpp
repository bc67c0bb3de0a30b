/*
 * Turns the pointer events of one drag into a start, a run of relative steps and an end. Each
 * later event counts only while a drag that began here is still open.
 */
#include "collection/collection/rotate_gesture_tracker.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace toyshelf {

REGISTER_COMPONENT(RotateGestureTracker);

void RotateGestureTracker::OnCreate() { _graphic = object->Get<Graphic>(); }

Ref<Graphic> RotateGestureTracker::OwnGraphic() {
  // The screen that holds the tracker may switch it off before the tracker itself is made.
  if (!_graphic) _graphic = object->Get<Graphic>();
  return _graphic;
}

void RotateGestureTracker::Enable() {
  if (OwnGraphic()) _graphic->SetEnabled(true);
  SetEnabled(true);
}

void RotateGestureTracker::Disable() {
  if (OwnGraphic()) _graphic->SetEnabled(false);
  SetEnabled(false);
  // A drag cut off here ends without DragCompleted, and its later moves stay ignored after Enable
  // until a new drag begins.
  _isDragging = false;
}

void RotateGestureTracker::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning()) return;
  _isDragging = true;
  _previousPosition = event.position;
  DragStarted();
}

void RotateGestureTracker::OnDrag(const PointerEvent& event) {
  if (!IsRunning() || !_isDragging) return;
  const Vec2 step = event.position - _previousPosition;
  // Each step is measured from the last one: x positions 100, 110, 125 report 10, then 15.
  _previousPosition = event.position;
  RotationReceived(step.x, step.y);
}

void RotateGestureTracker::OnEndDrag(const PointerEvent&) {
  if (!IsRunning() || !_isDragging) return;
  _isDragging = false;
  DragCompleted();
}

void RotateGestureTracker::OnPointerClick(const PointerEvent&) {
  if (IsRunning() && !_isDragging) ClickReceived();
}

}  // namespace toyshelf
