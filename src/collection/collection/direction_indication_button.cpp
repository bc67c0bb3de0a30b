/*
 * Joins an arrow's button and animations to the code that reacts to them: a press leaves as an
 * event carrying the arrow's configured direction. The arrow and its badge are shown and hidden
 * apart from each other.
 */
#include "collection/collection/direction_indication_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(DirectionIndicationButton);

void DirectionIndicationButton::Describe(Fields& fields) {
  fields("_direction", _direction)("_notificationBadgeAnimation", _notificationBadgeAnimation);
}

void DirectionIndicationButton::OnCreate() {
  _animation = object->Get<BaseAnimation>();
  _button = object->Get<toyshelf::Button>();
  // An object without a button still shows and hides, but raises no press.
  if (_button) _button->OnClick.Subscribe(this, [this] { Clicked(_direction); });
}

void DirectionIndicationButton::Show() {
  // The state is asked first, so a second call in a row does not restart the animation.
  if (_animation && !_animation->IsShow()) _animation->Show(nullptr);
}

void DirectionIndicationButton::Hide() {
  if (_animation && _animation->IsShow()) _animation->Hide(false);
}

void DirectionIndicationButton::ShowBadge() {
  if (_notificationBadgeAnimation && !_notificationBadgeAnimation->IsShow()) {
    _notificationBadgeAnimation->Show(nullptr);
  }
}

void DirectionIndicationButton::HideBadge() {
  if (_notificationBadgeAnimation && _notificationBadgeAnimation->IsShow()) {
    _notificationBadgeAnimation->Hide(false);
  }
}

bool DirectionIndicationButton::IsBadgeShown() const {
  return _notificationBadgeAnimation && _notificationBadgeAnimation->IsShow();
}

}  // namespace toyshelf
