#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class UiRect;

/// A list that the finger drags within a clipped window. Let go, it glides on and slows; dragged
/// past an end, it gives ever less and springs back. Its motion runs on the wall clock.
class ScrollRect final : public Component, public PointerHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  /// Stops a glide or a spring where it is.
  void StopMovement() { velocity = Vec2(); }
  /// In content units a second.
  Vec2 Velocity() const { return velocity; }

  /// What moves; a child of the viewport.
  Ref<UiRect> content;
  /// The window, which clips; without one, its own rect.
  Ref<UiRect> viewport;
  bool isHorizontal = false;
  bool isVertical = true;
  bool isInertial = true;
  /// The share of its speed that a glide keeps after a second.
  float decelerationRate = 0.135f;
  /// Seconds, about, that it takes to spring back from past an end.
  float elasticity = 0.1f;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<UiRect> Viewport() const;
  /// Content units to a screen pixel.
  float UnitsPerPixel() const;
  /// What moving the content by would bring it back within its ends, in content units.
  Vec2 OffsetToEnds(Vec2 position) const;
  Vec2 Masked(Vec2 value) const;

  Vec2 velocity;
  Vec2 dragStart;
  Vec2 pointerStart;
  Vec2 lastPosition;
  bool isDragging = false;
};

}  // namespace toyshelf
