/*
 * Reads the record from text; an empty text skips the parser, and a failed parse gives the default
 * record.
 */
#include "level/kinds/mixed_mechanics_in_level_info.h"

#include "engine/assets/json.h"

namespace toyshelf {

MixedMechanicsInLevelInfo MixedMechanicsInLevelInfo::FromText(std::string_view text) {
  if (text.empty()) return {};
  return FromJson<MixedMechanicsInLevelInfo>(text).value_or(MixedMechanicsInLevelInfo{});
}

}  // namespace toyshelf
