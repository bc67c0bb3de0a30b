/*
 * Two label components replace their text with the one found under `key` when they are created,
 * and their `Reset` derives that key from the object tree and the text. One fits its label to the
 * box at creation, the other in `Reset`.
 */
#include "shell/labels/localization_item.h"

#include "engine/ui/text.h"
#include "services/velnor_controller.h"
#include "shell/labels/localization_key.h"

namespace toyshelf {
namespace {

void FitToBox(Text& label) {
  // A label that already sizes itself keeps its own limits. Otherwise its present size becomes the
  // ceiling: 30 may shrink to 4 but not grow.
  if (label.isAutoSize) return;
  label.isAutoSize = true;
  label.minFontSize = LocalizationItem::kMinFontSize;
  label.maxFontSize = label.fontSize;
}

}  // namespace

REGISTER_COMPONENT(LocalizationItem);
REGISTER_COMPONENT(LocalizationItemMeshText);

void LocalizationItem::Describe(Fields& fields) { fields("text", text)("key", key); }

void LocalizationItem::OnCreate() {
  if (!text) text = object->Get<Text>();
  if (!text) return;
  text->text = VelnorController::GetLocalizedString(key);
  FitToBox(*text);
}

void LocalizationItem::Reset() {
  text = object->Get<Text>();
  if (text) key = DeriveLocalizationKey(*object, text->text);
}

void LocalizationItemMeshText::Describe(Fields& fields) { fields("text", text)("key", key); }

void LocalizationItemMeshText::OnCreate() {
  if (!text) text = object->Get<Text>();
  if (text) text->text = VelnorController::GetLocalizedString(key);
}

void LocalizationItemMeshText::Reset() {
  text = object->GetOrAdd<Text>();
  key = DeriveLocalizationKey(*object, text->text);
  FitToBox(*text);
}

}  // namespace toyshelf
