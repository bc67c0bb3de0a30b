#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class Button;

/// A button that plays the rewarded video of its placement and, when it was watched, tells how
/// many coins it earned.
class AddCoinsButtonForAds final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetPlacement(const std::string& placement) { adsPlacement = placement; }

  /// With `addCoinsCount`.
  Event<int> OnSuccess;

 private:
  void OnCreate() override;

  Ref<Button> button;
  int addCoinsCount = 0;
  std::string adsPlacement;
};

}  // namespace toyshelf
