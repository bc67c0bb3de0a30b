#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Graphic;

/// Reports how far the finger moved at each step of a drag over its graphic, for turning a shown
/// object. Distances are screen pixels.
class RotateGestureTracker final : public Component, public PointerHandler, public DragHandler {
 public:
  /// Lets pointer events reach the tracker, or keeps them away.
  void Enable();
  void Disable();

  Event<> DragStarted;
  Event<> DragCompleted;
  /// The step's movement along x and y.
  Event<float, float> RotationReceived;
  Event<> ClickReceived;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  Ref<Graphic> OwnGraphic();

  /// The graphic on its own object.
  Ref<Graphic> _graphic;
  bool _isDragging = false;
  Vec2 _previousPosition{0};
};

}  // namespace toyshelf
