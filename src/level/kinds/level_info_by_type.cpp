/*
 * Supplies the layout rule and the chunk templates a level is built from. The level number comes
 * from saved progress; the override first tops up the pregenerated list and may take the number
 * from the collection instead.
 */
#include "level/kinds/level_info_by_type.h"

#include "collection/collection/collection_manager.h"
#include "level/generation/generator.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

LevelChunkTemplates ToTemplates(Generator::LevelChunks level) {
  return {std::move(level.chunks), level.withStartChunk, level.withEndChunk, level.isPregenerated};
}

}  // namespace

const ChunkPositionFunc& LevelInfoByType::ChunkPositionInGeneratorFunc() {
  if (!chunkPositionFunc) {
    chunkPositionFunc = [](Vec3 last, Ref<BaseChunk> newChunk, Ref<BaseChunk> previousChunk) {
      if (!previousChunk) return last;
      // With the previous far edge at z = 10 and a new chunk at z = 3 whose near edge is at 1, the
      // result is 10 + (3 - 1) = 12, which brings that edge to 10.
      const float z = previousChunk->RightUpPosition().z +
                      (newChunk->object->Position().z - newChunk->LeftDownPosition().z);
      return Vec3(last.x, last.y, z);
    };
  }
  return chunkPositionFunc;
}

LevelChunkTemplates LevelInfoByType::GetChunks(Generator& generator) {
  return ToTemplates(
      generator.GetChunkByLevelNumber(ProgressManager::LastCompletedLevel() + 1, false, -1));
}

LevelChunkTemplates UsusalLevelInfoByType::GetChunks(Generator& generator) {
  const int last = ProgressManager::LastCompletedLevel();
  generator.FillPregeneratedChunks();
  const int composed = static_cast<int>(generator.PregeneratedPaths().size());
  // With last = 5 and 30 composed, 36 >= 30 holds and the call gets 30 and 6.
  if (last + kLevelsComposedAhead >= composed) {
    generator.GenerateRandomLevelsForPregenerated(composed, last + kLevelsComposedAhead - composed);
  }
  // A replay from the collection builds the level that was selected there.
  const int levelNumber = *CollectionManager::IsPlayingCollectionBox
                              ? CollectionManager::GetSelectedLevelNumber()
                              : last + 1;
  return ToTemplates(generator.GetChunkByLevelNumber(levelNumber, false, -1));
}

REGISTER_ASSET(UsusalLevelInfoByType);

}  // namespace toyshelf
