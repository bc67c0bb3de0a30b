#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

/// Answers a press on its graphics visibly, and a click with `OnClick`, while it is enabled and
/// interactable.
class Button : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  Event<> OnClick;

  bool isInteractable = true;
};

}  // namespace toyshelf
