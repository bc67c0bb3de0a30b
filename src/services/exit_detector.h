#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class ExitView;

/// Answers the back key with the platform's own exit dialog where it has one, else with the
/// game's exit panel. It keeps the game to one finger.
class ExitDetector final : public Component {
 public:
  void Describe(Fields& fields) override { fields("exitPopup", exitPopup); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<ExitView> exitPopup;
};

}  // namespace toyshelf
