#pragma once

#include <string_view>

#include "engine/assets/fields.h"

namespace toyshelf {

/// Whether a level's parts take turns between two mechanics, and how. Read from the JSON text of
/// a feature switch; a text that is empty or does not read leaves it off.
struct MixedMechanicsInLevelInfo {
  bool isMixedMechanicsInChunkAvailable = false;
  bool isFirstPlaceMechanic = false;
  int chunksForMechanic = 0;

  static MixedMechanicsInLevelInfo FromText(std::string_view text);

  void Describe(Fields& fields) {
    fields("isMixedMechanicsInChunkAvailable", isMixedMechanicsInChunkAvailable);
    fields("isFirstPlaceMechanic", isFirstPlaceMechanic)("chunksForMechanic", chunksForMechanic);
  }
};

}  // namespace toyshelf
