#pragma once

#include "engine/core/math.h"

namespace toyshelf {

/// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;          ///< Since the last frame.
  Vec2 pressPosition;  ///< Where the press began.
};

/// For a component that hears of presses on the graphics or colliders on or beneath its object.
/// The nearest object with such components gets the press, and all of them hear of it.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// The same for drags.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace toyshelf
