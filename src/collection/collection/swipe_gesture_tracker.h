#pragma once

#include "collection/shelves/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Graphic;

/// Turns one drag over its full-screen graphic into at most one swipe. The direction names the
/// side of the content that the finger uncovers: a finger moving right gives `Left`, one moving up
/// gives `Down`, a diagonal drag two flags at once. Distances are screen pixels.
class SwipeGestureTracker final : public Component, public PointerHandler, public DragHandler {
 public:
  static constexpr float kDefaultThreshold = 90;

  void Describe(Fields& fields) override;

  /// Lets pointer events reach the tracker, or keeps them away.
  void Enable();
  void Disable();

  /// The swipe that a pointer moved from `start` to `current` makes with `threshold`.
  static SwipeDirection ProcessSwipe(Vec2 start, Vec2 current, float threshold);

  Event<SwipeDirection> SwipeReceived;
  Event<> ClickReceived;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  /// Keeps the authored threshold instead of the default.
  bool _fixThreshold = false;
  float _threshold = 5;
  Ref<Graphic> _graphic;

  Vec2 _startPosition{0};
  bool _isDragging = false;
};

}  // namespace toyshelf
