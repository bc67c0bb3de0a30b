#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "level/kinds/base_level.h"

namespace toyshelf {

class Generator;

/// Where the chunk layout puts a new chunk: from the last position, the new chunk and the one
/// before it (absent for the first).
using ChunkPositionFunc = std::function<Vec3(Vec3 lastGenerationPosition, Ref<BaseChunk> newChunk,
                                             Ref<BaseChunk> previousChunk)>;

/// The chunk templates of a level about to be built, as the generator gave them.
struct LevelChunkTemplates {
  std::vector<Template<BaseChunk>> chunks;
  bool isWithStartChunk = false;
  bool isWithEndChunk = false;
  bool isPregenerated = false;
};

/// Tells the level loop what a level is built of, how its chunks are laid out, which level
/// template to make and which record to start it with.
class LevelInfoByType : public Asset {
 public:
  virtual std::shared_ptr<BaseLevelInfo> GetLevelInfo(const Template<BaseLevel>& levelPrefab) = 0;
  virtual Template<BaseLevel> GetLevelPrefab(int levelNumber) = 0;
  /// Puts each chunk's near ground edge against the far ground edge of the one before.
  virtual const ChunkPositionFunc& ChunkPositionInGeneratorFunc();
  /// The generator's chunks for the level after the last completed one.
  virtual LevelChunkTemplates GetChunks(Generator& generator);

 private:
  ChunkPositionFunc chunkPositionFunc;
};

/// The level info in use: one level template for every level. Read from level/level_info.yaml.
class UsusalLevelInfoByType final : public LevelInfoByType {
 public:
  /// Levels are composed this far ahead of the last completed one, for the shelves' boxes.
  static constexpr int kLevelsComposedAhead = 31;

  void Describe(Fields& fields) override { fields("placeLevel", placeLevel); }
  std::shared_ptr<BaseLevelInfo> GetLevelInfo(const Template<BaseLevel>&) override {
    return std::make_shared<BaseLevelInfo>();
  }
  Template<BaseLevel> GetLevelPrefab(int) override { return placeLevel; }
  LevelChunkTemplates GetChunks(Generator& generator) override;

  Template<BaseLevel> placeLevel;
};

}  // namespace toyshelf
