#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class Text;

enum class ContentType { Standard, Integer, Decimal };

/// A box to type a line into. A tap gives it the keys until Enter or a press elsewhere; while it
/// has them it shows a blinking caret.
class InputField final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// Whether some field has the keys, for a host that brings up a screen keyboard.
  static bool IsAnyFocused();
  bool IsFocused() const { return isFocused; }
  void Focus();
  /// Gives the keys back and raises `OnEndEdit`.
  void EndEdit();

  const std::string& Value() const { return text; }
  /// Keeps what the content type allows, up to the limit; raises `OnValueChanged` for a change.
  void SetValue(std::string value);

  Event<std::string> OnValueChanged;
  Event<std::string> OnEndEdit;

  /// Shows the value.
  Ref<Text> textView;
  /// Shows while the value is empty and the field does not have the keys.
  Ref<SceneObject> placeholder;
  ContentType contentType = ContentType::Standard;
  /// In letters; 0 for none.
  int characterLimit = 0;
  bool isInteractable = true;

 private:
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;

  void Show();
  std::string Allowed(const std::string& value) const;

  std::string text;
  bool isFocused = false;
  double focusedAt = 0;
};

}  // namespace toyshelf
