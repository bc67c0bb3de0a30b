#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

/// Turns presses on its object into class-wide events.
class TapController final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { OnDown(); }
  void OnPointerUp(const PointerEvent&) override { OnUp(); }
  void OnPointerClick(const PointerEvent&) override { OnClick(); }

  static inline Event<> OnDown;
  static inline Event<> OnUp;
  static inline Event<> OnClick;
};

}  // namespace toyshelf
