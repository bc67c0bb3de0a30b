#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Keeps its object only where the in-game ad boards are as on as it wants them: objects for the
/// boards go, and their stand-ins stay, while the boards are switched off.
class EnableObjectByAdBoardParameter final : public Component {
 public:
  void Describe(Fields& fields) override { fields("isEnable", isEnable); }

 private:
  void OnCreate() override;

  bool isEnable = false;
};

}  // namespace toyshelf
