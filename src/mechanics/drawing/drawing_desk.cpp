/*
 * Turns drag events into strokes by casting the pointer's ray onto a horizontal plane and passing
 * the line drawer the difference between successive hits. `lastPoint` carries the previous hit
 * from one event to the next. The path preview and the label are set up once at start and take no
 * part in dragging.
 */
#include "mechanics/drawing/drawing_desk.h"

#include <cmath>

#include "engine/animation/line_renderer.h"
#include "level/instruction/piece_picker.h"
#include "mechanics/drawing/line_drawer.h"
#include "mechanics/drawing/string_3d.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/drag_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(DrawingDesk);

void DrawingDesk::Describe(Fields& fields) {
  fields("lineDrawer", lineDrawer)("path", path)("pathRenderer", pathRenderer);
  fields("label", label)("text", text)("planeHeight", planeHeight);
}

void DrawingDesk::OnCreate() {
  DragController::OnDragBegin.Subscribe(this, &DrawingDesk::DragController_OnDragBegin);
  DragController::OnProcessDrag.Subscribe(this, &DrawingDesk::DragController_OnProcessDrag);
  DragController::OnDragEnd.Subscribe(this, &DrawingDesk::DragController_OnDragEnd);
}

void DrawingDesk::OnStart() {
  if (pathRenderer) pathRenderer->SetPoints(path.GetPositions());
  if (label) label->SetString(text);
}

std::optional<Vec3> DrawingDesk::PointOnPlane() const {
  const std::optional<Ray> ray = PiecePicker::PointerRay();
  if (!ray || std::abs(ray->direction.y) < 1e-5f) return std::nullopt;
  const float distance = (planeHeight - ray->origin.y) / ray->direction.y;
  if (distance < 0) return std::nullopt;
  return ray->At(distance);
}

void DrawingDesk::DragController_OnDragBegin(Vec2) {
  const std::optional<Vec3> point = PointOnPlane();
  if (!point || !lineDrawer) return;
  lastPoint = *point;
  lineDrawer->Initialize(*point);
  lineDrawer->PlayDrawEffect();
}

void DrawingDesk::DragController_OnProcessDrag(Vec2, Vec2) {
  const std::optional<Vec3> point = PointOnPlane();
  // A move that misses the plane leaves `lastPoint` alone, so the next hit adds the whole gap and
  // the tip stays under the finger.
  if (!point || !lineDrawer) return;
  lineDrawer->AddToPosition(*point - lastPoint);
  lastPoint = *point;
}

void DrawingDesk::DragController_OnDragEnd() {
  if (lineDrawer) lineDrawer->StopDrawEffect();
}

}  // namespace toyshelf
