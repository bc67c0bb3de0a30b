/*
 * Builds a message code from a label's place in its tree and its text. The text loses all but
 * letters and digits, while the object's name keeps its spaces and signs. Lowering touches only A
 * to Z.
 */
#include "shell/labels/localization_key.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/font.h"

namespace toyshelf {
namespace {

char32_t Lower(char32_t code) { return code >= U'A' && code <= U'Z' ? code - U'A' + U'a' : code; }

// Latin letters and digits, and the Chinese characters that the game's texts are written in.
bool IsLetterOrDigit(char32_t code) {
  return (code >= U'0' && code <= U'9') || (code >= U'a' && code <= U'z') ||
         (code >= U'A' && code <= U'Z') || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

// Each trailing byte carries six bits and the lead byte the rest, so U+4E2D becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Lowered(std::string_view text, bool isOnlyLettersAndDigits) {
  std::string out;
  for (const char32_t code : DecodeUtf8(text)) {
    if (!isOnlyLettersAndDigits || IsLetterOrDigit(code)) AppendUtf8(out, Lower(code));
  }
  return out;
}

}  // namespace

std::string DeriveLocalizationKey(const SceneObject& label, std::string_view text) {
  // Climbs until the parent is the root: from a label in Root, MenuWindow, Panel it stops at
  // MenuWindow. A label that is the root, or sits directly below it, gives its own name.
  const SceneObject* top = &label;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent().Get();
  return Lowered(top->name, false) + "_" + Lowered(text, true);
}

}  // namespace toyshelf
