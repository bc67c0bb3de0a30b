#pragma once

#include "collection/shelves/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Button;

/// An arrow of the location view: a press does what a swipe its way does. Its badge says that
/// the place it leads to still offers a golden part.
class DirectionIndicationButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  void ShowBadge();
  void HideBadge();

  SwipeDirection Direction() const { return _direction; }
  bool IsBadgeShown() const;

  Event<SwipeDirection> Clicked;

 private:
  void OnCreate() override;

  SwipeDirection _direction = SwipeDirection::None;
  Ref<BaseAnimation> _notificationBadgeAnimation;
  /// Its own.
  Ref<BaseAnimation> _animation;
  Ref<toyshelf::Button> _button;
};

}  // namespace toyshelf
