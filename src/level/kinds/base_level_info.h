#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace toyshelf {

class BaseChunk;

/// What a level is made with: its laid-out chunks, and the start and end chunk apart. Filled by
/// the level loop, then owned by the level.
struct BaseLevelInfo {
  virtual ~BaseLevelInfo() = default;

  /// Without the start and the end chunk.
  std::vector<Ref<BaseChunk>> chunks;
  Ref<BaseChunk> startChunk;
  Ref<BaseChunk> endChunk;
  /// The chunks came from the generator's level list.
  bool isPregenerated = false;
  bool isTest = false;
};

}  // namespace toyshelf
