#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

/// Clicks when its object is clicked.
class ButtonSoundBehaviour final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { fields("allow", allow); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool allow = true;
};

}  // namespace toyshelf
