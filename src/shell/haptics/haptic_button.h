#pragma once

#include "engine/host/device.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// Pulses when the button on its object is clicked.
class HapticButton final : public Component {
 public:
  void Describe(Fields& fields) override { fields("hapticType", hapticType); }

 private:
  void OnCreate() override;

  HapticTypes hapticType = HapticTypes::Selection;
};

}  // namespace toyshelf
