#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_painter.h"

namespace toyshelf {

class UiRect;

/// Something that a canvas draws in its object's rectangle and that the pointer can hit. On its own
/// it draws nothing: an area that only catches the pointer.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;

  /// For canvases: adds its triangles, in its object's space, to `painter`.
  virtual void Draw(UiPainter& painter) const;
  /// Whether the pointer at that screen point hits it, leaving aside who is over it.
  virtual bool IsHitAt(Vec2 screenPoint) const;

  Color color;
  bool catchesPointer = true;
  /// Colliders behind it hear of the pointer as well.
  bool sharesPointer = false;
};

}  // namespace toyshelf
