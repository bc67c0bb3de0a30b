/*
 * Lists a graphic's fields, draws nothing by default and tests a hit against the object's rect,
 * with no hit when it has none.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_rect.h"

namespace toyshelf {

void Graphic::Describe(Fields& fields) {
  fields("color", color)("catchesPointer", catchesPointer)("sharesPointer", sharesPointer);
}

void Graphic::Draw(UiPainter&) const {}

bool Graphic::IsHitAt(Vec2 screenPoint) const {
  const Ref<UiRect> rect = object->Get<UiRect>();
  return rect && rect->Contains(screenPoint);
}

REGISTER_COMPONENT(Graphic);

}  // namespace toyshelf
