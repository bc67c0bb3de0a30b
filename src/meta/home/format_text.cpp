/*
 * Looks up a message by its code and puts the value into each "{0}".
 */
#include "meta/home/format_text.h"

#include "services/velnor_controller.h"

namespace toyshelf {

std::string FormatText(const std::string& code, const std::string& value) {
  std::string text = VelnorController::GetLocalizedString(code);
  constexpr std::string_view kSlot = "{0}";
  for (size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at)) {
    text.replace(at, kSlot.size(), value);
    // Skips the inserted value, so a value that itself holds "{0}" can't loop forever.
    at += value.size();
  }
  return text;
}

}  // namespace toyshelf
