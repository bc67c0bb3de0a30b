#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class Button;
class Text;

/// The claim button of the end-of-level windows: its button and the label on it.
class ClaimButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<toyshelf::Button> Button() const { return button; }
  void SetText(const std::string& text);

 private:
  Ref<toyshelf::Button> button;
  Ref<Text> buttonText;
};

}  // namespace toyshelf
