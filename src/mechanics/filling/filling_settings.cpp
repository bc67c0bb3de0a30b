/*
 * Keeps the player's progress through a list of reward skins in the store, while the list itself
 * comes from an asset loaded on first use. The percentage and the index of the current skin are
 * saved apart: `AddPercents` raises the first, and `SkinShowed` clears it and moves on to the next
 * skin. Taken skins are saved as list indexes joined by commas, in the order they were taken.
 */
#include "mechanics/filling/filling_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/app_local.h"
#include "engine/host/store.h"
#include "mechanics/filling/filling_object.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

REGISTER_ASSET(FillingSettings);

namespace {

AppLocal<std::shared_ptr<FillingSettings>> settings;

}  // namespace

void FillingSettings::Describe(Fields& fields) {
  fields("isFillingAvailable", isFillingAvailable)("fillingObjects", fillingObjects);
  fields("percentStep", percentStep);
}

std::shared_ptr<FillingSettings> FillingSettings::Instance() {
  if (!*settings) *settings = Assets::Load<FillingSettings>(RESOURCE_PATH);
  return *settings;
}

Template<FillingObject> FillingSettings::GetObject(int& percents) const {
  // Set before the checks, so the caller gets the saved percentage even when no skin is returned.
  percents = Store::GetInt(PERCENTS_COUNT_KEY, 0);
  if (!isFillingAvailable || fillingObjects.empty()) return {};
  const int index = Store::GetInt(CURRENT_FILLING_OBJECT_INDEX_KEY, 0);
  // A list that has shrunk since the index was saved starts again from its first skin.
  const bool isInList = index >= 0 && index < static_cast<int>(fillingObjects.size());
  return fillingObjects[isInList ? static_cast<size_t>(index) : 0];
}

void FillingSettings::AddPercents(int count) {
  Store::SetInt(PERCENTS_COUNT_KEY, Store::GetInt(PERCENTS_COUNT_KEY, 0) + count);
}

void FillingSettings::SkinShowed() {
  Store::SetInt(PERCENTS_COUNT_KEY, 0);
  int index = Store::GetInt(CURRENT_FILLING_OBJECT_INDEX_KEY, 0) + 1;
  // Goes round the list: with three skins, 2 is followed by 0. An empty list also gives 0.
  if (index >= static_cast<int>(fillingObjects.size())) index = 0;
  Store::SetInt(CURRENT_FILLING_OBJECT_INDEX_KEY, index);
}

// Appends the skin's place in the list, so "0,2" becomes "0,2,1" when the second skin is taken. A
// skin that isn't in the list is ignored.
void FillingSettings::SkinTaken(const Template<FillingObject>& skin) {
  const auto found = std::ranges::find(fillingObjects, skin);
  if (found == fillingObjects.end()) return;
  const std::string index = std::to_string(found - fillingObjects.begin());
  const std::string taken = Store::GetString(TAKEN_SKIN_INDEXES_KEY, "");
  Store::SetString(TAKEN_SKIN_INDEXES_KEY, taken.empty() ? index : taken + "," + index);
}

int FillingSettings::GetLastTakenSkinIndex() const {
  const std::string taken = Store::GetString(TAKEN_SKIN_INDEXES_KEY, "");
  if (taken.empty()) return -1;
  // Reads what follows the last comma: "0,2" gives 2. With no comma `rfind` returns `npos`, and
  // adding 1 wraps it to 0, so the whole text is read.
  return Extensions::ToInt(std::string_view(taken).substr(taken.rfind(',') + 1));
}

}  // namespace toyshelf
