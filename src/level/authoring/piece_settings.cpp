/*
 * Loads the shared piece settings, turning an empty result into an AssetError so that callers need
 * no null check, and names the fields that the settings file may set.
 */
#include "level/authoring/piece_settings.h"

#include "engine/render/material.h"

namespace toyshelf {

std::shared_ptr<PieceSettings> PieceSettings::Shared() {
  const auto settings = Assets::Load<PieceSettings>("models/pieces");
  if (!settings) throw AssetError("models/pieces.yaml: there are no settings for pieces");
  return settings;
}

void PieceSettings::Describe(Fields& fields) {
  fields("studSize", studSize)("plateHeight", plateHeight)("gap", gap)("bevel", bevel);
  fields("massPerStud", massPerStud)("material", material)("shapes", shapes);
}

}  // namespace toyshelf
