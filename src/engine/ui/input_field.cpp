/*
 * Lets one field at a time take typed text, with `focused` naming it and its own `isFocused` set
 * to match. While it has the keys, `OnUpdate` edits a copy of its text and hands that to
 * `SetValue`, which filters, stores, shows and announces it. `Focus` and `EndEdit` change both
 * marks together.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/app_local.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace toyshelf {
namespace {

AppLocal<Ref<InputField>> focused;

// The caret shows for half of each second.
constexpr double kBlinkSeconds = 0.5;

size_t LetterCount(const std::string& text) { return DecodeUtf8(text).size(); }

// The bytes of the last letter of UTF-8 text.
size_t LastLetterSize(const std::string& text) {
  size_t size = 1;
  // Bytes of the form 10xxxxxx continue a letter: for C3 A9 the walk back from A9 ends at C3 and
  // gives 2. Empty text gives 0.
  while (size < text.size() && (static_cast<uint8_t>(text[text.size() - size]) & 0xC0) == 0x80) {
    ++size;
  }
  return std::min(size, text.size());
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields("text", text)("textView", textView)("placeholder", placeholder)(
      "contentType", contentType)("characterLimit", characterLimit)("isInteractable",
                                                                    isInteractable);
}

bool InputField::IsAnyFocused() { return static_cast<bool>(*focused); }

void InputField::Focus() {
  if (isFocused) return;
  // The earlier field ends, and raises its `OnEndEdit`, before this one takes the keys.
  if (*focused) focused->Get()->EndEdit();
  isFocused = true;
  *focused = this;
  focusedAt = Time::UnscaledElapsed();
  Show();
}

void InputField::EndEdit() {
  if (!isFocused) return;
  isFocused = false;
  if (focused->Get() == this) *focused = {};
  Show();
  OnEndEdit(text);
}

void InputField::SetValue(std::string value) {
  // Filtering comes before the comparison, so a refused key raises no event.
  value = Allowed(value);
  if (value == text) return;
  text = std::move(value);
  Show();
  OnValueChanged(text);
}

std::string InputField::Allowed(const std::string& value) const {
  std::string allowed;
  for (const char c : value) {
    const bool isDigit = c >= '0' && c <= '9';
    // `allowed` holds what was kept so far: for an integer, "1-2" gives "12"; for a decimal,
    // "1.5.2" gives "1.52".
    const bool isSign = c == '-' && allowed.empty();
    const bool isPoint = c == '.' && allowed.find('.') == std::string::npos;
    const bool isNewline = c == '\n' || c == '\r';
    const bool fits = contentType == ContentType::Standard  ? !isNewline
                      : contentType == ContentType::Integer ? isDigit || isSign
                                                            : isDigit || isSign || isPoint;
    if (fits) allowed += c;
  }
  while (characterLimit > 0 && LetterCount(allowed) > static_cast<size_t>(characterLimit)) {
    allowed.resize(allowed.size() - LastLetterSize(allowed));
  }
  return allowed;
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (isInteractable && UiSurroundings::Of(*object).isInteractable) Focus();
}

void InputField::OnDisable() { EndEdit(); }

void InputField::OnUpdate() {
  if (!isFocused) {
    Show();
    return;
  }
  const Ref<SceneObject> pressed = EventSystem::Pressed();
  if (Input::IsPointerDown() && !(pressed && pressed->IsUnder(*object))) {
    EndEdit();
    return;
  }
  std::string value = text;
  if (Input::IsKeyDown(KeyCode::Backspace) && !value.empty()) {
    value.resize(value.size() - LastLetterSize(value));
  }
  value += Input::TypedText();
  // Stored before Enter is looked at, so letters typed in the same frame are kept.
  SetValue(value);
  if (Input::IsKeyDown(KeyCode::Enter)) {
    EndEdit();
    return;
  }
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
  if (!textView) return;
  const double since = Time::UnscaledElapsed() - focusedAt;
  // At 1.3 seconds the remainder 0.3 is below 0.5 and the caret shows; at 1.7 it does not.
  const bool isCaretShown = isFocused && std::fmod(since, 2 * kBlinkSeconds) < kBlinkSeconds;
  // The caret goes into the view alone and does not become part of the value.
  textView->text = isCaretShown ? text + "|" : text;
}

REGISTER_COMPONENT(InputField);

}  // namespace toyshelf
