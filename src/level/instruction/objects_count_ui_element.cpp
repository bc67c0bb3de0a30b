/*
 * Passes the count, position and animation calls of one label on to the linked text, rectangle and
 * animation; a link left empty makes its call do nothing.
 */
#include "level/instruction/objects_count_ui_element.h"

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(ObjectsCountUiElement);

void ObjectsCountUiElement::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("text", text)("showAnimation", showAnimation);
}

void ObjectsCountUiElement::OnStart() {
  if (showAnimation) showAnimation->Show({});
}

void ObjectsCountUiElement::ChangeCount(int count) {
  if (text) text->text = "x" + std::to_string(count);
}

void ObjectsCountUiElement::SetAnchorPosition(Vec2 anchorPosition) {
  if (rectTransform) rectTransform->SetAnchoredPosition(anchorPosition);
}

void ObjectsCountUiElement::Hide() {
  if (showAnimation) showAnimation->Hide(false);
}

// Without an animation the time is 0, so a caller that waits for the hiding has nothing to wait
// for.
float ObjectsCountUiElement::HideTime() const {
  return showAnimation ? showAnimation->HideTime() : 0;
}

}  // namespace toyshelf
