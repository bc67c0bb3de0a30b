#pragma once

#include <string>

#include "engine/scene/component.h"
#include "mechanics/drawing/lines.h"

namespace toyshelf {

class LineDrawer;
class LineRenderer;
class String3D;

/// Developer scenes only: the drawing helpers at work. A finger dragged over the desk draws with
/// the line drawer, an authored path is drawn in blue as its preview, and a string is laid out in
/// 3D glyphs.
class DrawingDesk final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<LineDrawer> Drawer() const { return lineDrawer; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void DragController_OnDragBegin(Vec2 position);
  void DragController_OnProcessDrag(Vec2 position, Vec2 delta);
  void DragController_OnDragEnd();
  /// Where the pointer's ray meets the drawing plane; none when it runs parallel to it.
  std::optional<Vec3> PointOnPlane() const;

  Ref<LineDrawer> lineDrawer;
  /// Its preview, in `pathRenderer`.
  Lines path;
  Ref<LineRenderer> pathRenderer;
  Ref<String3D> label;
  std::string text;
  float planeHeight = 0;

  Vec3 lastPoint;
};

}  // namespace toyshelf
