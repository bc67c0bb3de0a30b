#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/tween/curve.h"
#include "level/model/base_chunk.h"

namespace toyshelf {

/// The templates of one generator group, by asset path.
struct ChunkPathsByGroup {
  ChunkGroup chunkGroup = ChunkGroup::A;
  std::vector<std::string> paths;

  void Describe(Fields& fields) { fields("chunkGroup", chunkGroup)("paths", paths); }
};

/// The templates of one level, by path; saved as JSON {"paths":[...]}.
struct PregeneratedChunksPaths {
  std::vector<std::string> paths;

  void Describe(Fields& fields) { fields("paths", paths); }
};

/// Levels passed over uncomposed, when the level list fell far behind the last completed level;
/// saved among the composed levels as one entry {"skipped":N} that stands for N empty levels.
struct SkippedLevels {
  int skipped = 0;

  void Describe(Fields& fields) { fields("skipped", skipped); }
};

/// How many templates a composed level draws: a uniform pick in [min, max], or a curve over the
/// levels from the end of the level list to `maxLevelNumber`.
struct ChunksCountInfo {
  int minChunksCount = 1;
  int maxChunksCount = 1;
  bool isRandomChunksCount = false;
  Curve countCurve;
  int maxLevelNumber = 1;

  /// `start` is the first level past the level list.
  int CountByLevelNumber(int start, int levelNumber, int min, int max) const;

  void Describe(Fields& fields) {
    fields("minChunksCount", minChunksCount)("maxChunksCount", maxChunksCount);
    fields("isRandomChunksCount", isRandomChunksCount)("countCurve", countCurve);
    fields("maxLevelNumber", maxLevelNumber);
  }
};

}  // namespace toyshelf
