#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Text;

/// A button that shows its chosen option and, pressed, opens the list of them below itself, over
/// everything else on its canvas. A tap on an option chooses it; a tap anywhere else closes it.
class Dropdown final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  int Value() const { return value; }
  /// Raises `OnValueChanged` only for a change, and only when `isNotifying`.
  void SetValue(int index, bool isNotifying = true);
  bool IsOpen() const { return static_cast<bool>(list); }
  void Open();
  void Close();

  Event<int> OnValueChanged;

  std::vector<std::string> options;
  /// Shows the chosen option; the list's letters take its size, colour and style.
  Ref<Text> caption;
  /// Of each option, in canvas units.
  float optionHeight = 60;
  Color listColor = kWhite;
  Color chosenColor{0.85f, 0.92f, 1, 1};
  bool isInteractable = true;

 private:
  void OnCreate() override;
  void OnDisable() override { Close(); }
  void OnPointerClick(const PointerEvent& event) override;

  void ShowCaption();

  int value = 0;
  /// The list with the cover behind it, while it is open.
  Ref<SceneObject> list;
};

}  // namespace toyshelf
