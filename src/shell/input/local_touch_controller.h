#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

/// Tells those who hold it when a finger goes down on its object and when it comes up again.
class LocalTouchController final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { OnTouchDown(); }
  void OnPointerUp(const PointerEvent&) override { OnTouchUp(); }

  Event<> OnTouchDown;
  Event<> OnTouchUp;
};

}  // namespace toyshelf
