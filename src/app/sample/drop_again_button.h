#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Button;

/// The sample scene's button: drops every piece again from where it started.
class DropAgainButton final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Button_OnClick();

  Ref<Button> button;
};

}  // namespace toyshelf
