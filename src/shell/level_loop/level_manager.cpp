/*
 * Builds the level, passes its events on as the manager's own, and replaces it on request.
 * `CreateLevel` lays out the chunks, chooses a level template from them and subscribes to the new
 * level, whose start, end, new chunks and exit then reach the `Level_` handlers. The end has to
 * come before the exit, because the one fills `endedLevelInfo` and the other sends it on. A
 * rebuild waits in a sequence tagged with the manager, with input locked meanwhile.
 */
#include "shell/level_loop/level_manager.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "level/generation/generator.h"
#include "level/generation/level_by_chunk_generator.h"
#include "level/kinds/base_level.h"
#include "level/kinds/level_info_by_type.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

void LevelManager::Describe(Fields& fields) {
  fields("levelByChunkGenerator", levelByChunkGenerator)("generator", generator);
  fields("levelInfoByType", levelInfoByType)("canResendLevelStartedEvent",
                                             canResendLevelStartedEvent);
  fields("winDelay", winDelay)("bonusLevelWinDelay", bonusLevelWinDelay)("loseDelay", loseDelay);
  fields("createAfterDestroyDelay", createAfterDestroyDelay)("minChunksForRevive",
                                                             minChunksForRevive);
}

void LevelManager::OnCreate() {
  Device::SetTargetFrameRate(60);
  if (generator) generator->Initialize();
}

// No level stands yet, so this goes straight to `CreateLevel`.
void LevelManager::OnStart() { DestroyAndCreateLevel(false, true); }

void LevelManager::OnDestroy() { tween::Kill(this); }

int LevelManager::CurrentLevelNumber() {
  // An installed rule decides alone; without one the number follows progress, so 4 completed
  // levels give 5.
  const std::function<int()>& rule = *getCurrentLevelNumberAction;
  return rule ? rule() : ProgressManager::LastCompletedLevel() + 1;
}

void LevelManager::ChangeGetGeneratedLevelNumberFunc(std::function<int()> function) {
  *getCurrentLevelNumberAction = std::move(function);
}

void LevelManager::ChangeIsNeedIncrementLevelNumberFunc(std::function<bool()> function) {
  *isNeedIncrementLevelNumber = std::move(function);
}

// The level is instantiated only after all the checks have passed. Each early return after
// `GenerateChunks` resets the chunk generator, so that a failed attempt does not carry over into
// the next.
void LevelManager::CreateLevel() {
  if (!generator || !levelInfoByType || !levelByChunkGenerator) {
    LogWarning("the level loop lacks its generator, level info or chunk layout");
    return;
  }
  const int levelNumber = CurrentLevelNumber();
  const LevelChunkTemplates templates = levelInfoByType->GetChunks(*generator);
  std::vector<Ref<BaseChunk>> chunks = levelByChunkGenerator->GenerateChunks<BaseChunk>(
      templates.chunks, levelInfoByType->ChunkPositionInGeneratorFunc(), templates.isWithEndChunk,
      templates.isWithStartChunk);
  // A broken setting builds nothing rather than a level that cannot be played.
  if (chunks.empty() || !chunks.front()) {
    LogWarning("level {} has no chunk to build", levelNumber);
    levelByChunkGenerator->ResetGenerator();
    return;
  }
  // Winning a bonus level does not raise the completed count. By the default rule, a bonus built
  // after 5 completed levels has number 6, and so asks for the template of 5.
  const bool isBonus = chunks.front()->GetChunkType() == ChunkType::Bonus;
  const Template<BaseLevel> levelPrefab =
      levelInfoByType->GetLevelPrefab(isBonus ? levelNumber - 1 : levelNumber);
  if (!levelPrefab) {
    LogWarning("level {} has no level template", levelNumber);
    levelByChunkGenerator->ResetGenerator();
    return;
  }
  std::shared_ptr<BaseLevelInfo> info = levelInfoByType->GetLevelInfo(levelPrefab);
  info->chunks = std::move(chunks);
  info->isPregenerated = templates.isPregenerated;
  info->isTest = generator->IsTestLevel();
  // The end chunk is last in the list and the start chunk first, so S, A, B, E leaves A, B as the
  // chunks to play. The end is taken off first, which may empty the list; hence the test before
  // the start is taken.
  if (templates.isWithEndChunk) {
    info->endChunk = info->chunks.back();
    info->chunks.pop_back();
  }
  if (templates.isWithStartChunk && !info->chunks.empty()) {
    info->startChunk = info->chunks.front();
    info->chunks.erase(info->chunks.begin());
  }
  if (info->chunks.empty() || !info->chunks.front()) {
    LogWarning("level {} has only its start and end chunks", levelNumber);
    levelByChunkGenerator->ResetGenerator();
    return;
  }

  level = Instantiate(levelPrefab, object);
  level->object->name = "Level " + std::to_string(levelNumber);
  // Subscribed before `Initialize`, so that whatever the level raises while it initializes is
  // heard.
  level->OnLevelEnded.Subscribe(this, &LevelManager::Level_OnLevelEnded);
  level->OnLevelStarted.Subscribe(this, &LevelManager::Level_OnLevelStarted);
  level->OnLevelExit.Subscribe(this, &LevelManager::Level_OnLevelExit);
  level->OnNewChunk.Subscribe(this, &LevelManager::Level_OnNewChunk);
  // Listeners get the chunks before the level is initialized; `OnLevelInitialized` is the event
  // that tells them it is ready.
  OnLevelCreated(info->chunks);
  level->Initialize(info);
  // Tested again, because `level` is null here if `DestroyLevel` ran during `Initialize`.
  if (level) OnLevelInitialized(level->GetChunkType());
}

// Takes one of three ways. Without a level it builds one at once, with no delay or lock. With
// `isNeedRecreate` false it keeps the level and only announces it again. Otherwise it prepares the
// old level for its end, locks input and swaps the levels after `createAfterDestroyDelay`.
void LevelManager::DestroyAndCreateLevel(bool isImmediate, bool isNeedRecreate) {
  if (!level) {
    if (levelByChunkGenerator) levelByChunkGenerator->ResetGenerator();
    CreateLevel();
    return;
  }
  if (!isNeedRecreate) {
    OnLevelCreated(level->ExistedChunks());
    OnLevelInitialized(level->GetChunkType());
    return;
  }
  level->PreDestroy(isImmediate);
  TouchManager::DisableInput(this);
  const Ref<BaseLevel> oldLevel = level;
  Sequence(this)
      .AppendInterval(createAfterDestroyDelay)
      .AppendCallback({this, [this, oldLevel] {
                         // Gone at once, so that the new level's objects never meet the old.
                         if (oldLevel) DestroyImmediately(oldLevel->object);
                         // Reset between the two levels: after the old one is destroyed and before
                         // `CreateLevel` lays out new chunks.
                         if (levelByChunkGenerator) levelByChunkGenerator->ResetGenerator();
                         CreateLevel();
                         // Reached even when `CreateLevel` gave up early, so a level that could
                         // not be built does not leave this lock in place.
                         TouchManager::EnableInput(this);
                       }});
  // Cuts the delay short instead of waiting for the swap.
  if (isImmediate) tween::Complete(this);
}

void LevelManager::DestroyLevel() {
  if (!level) return;
  level->PreDestroy(true);
  DestroyImmediately(level->object);
  // Cleared so that the next `DestroyAndCreateLevel` builds directly, without a swap.
  level = nullptr;
  if (levelByChunkGenerator) levelByChunkGenerator->ResetGenerator();
}

void LevelManager::ContinueLevel() {
  if (!level || !levelByChunkGenerator) return;
  // Only the chunk at the current index is reset; the level object itself stays and takes the
  // result.
  level->ContinueLevel(levelByChunkGenerator->ResetChunk(level->CurrentChunkIndex()));
}

void LevelManager::Level_OnLevelStarted(bool isNeedTrackEvent) {
  // The analytics hooks of a level's start send nothing in this game.
  (void)isNeedTrackEvent;
  OnLevelStarted();
}

void LevelManager::Level_OnLevelEnded(bool isSuccess, int coinsCount, int completedChunksCount,
                                      int neededChunksCount, bool isPartOfLevel,
                                      bool isNeedInvokeVelnorEvent) {
  (void)isNeedInvokeVelnorEvent;
  const ChunkType chunkType = level->GetChunkType();
  bool canRevive = false;
  if (!isPartOfLevel && isSuccess) {
    const std::function<bool()>& rule = *isNeedIncrementLevelNumber;
    // Only a won Game level counts as progress, and an installed rule may withhold even that. The
    // generator hears of each whole level won, with the count already raised: after the eighth
    // such win it gets 8.
    if (chunkType == ChunkType::Game && (!rule || rule())) {
      ProgressManager::SetLastCompletedLevel(ProgressManager::LastCompletedLevel() + 1);
    }
    if (generator) generator->LevelCompleted(ProgressManager::LastCompletedLevel(), chunkType);
  } else if (!isPartOfLevel) {
    // With `minChunksForRevive` at 3, a loss at chunk index 2 cannot be revived and one at 3 can.
    // The end of a mere part leaves this false.
    canRevive = completedChunksCount >= minChunksForRevive;
  }
  endedLevelInfo = {isSuccess,     coinsCount, completedChunksCount, neededChunksCount, canRevive,
                    isPartOfLevel, chunkType};
  OnLevelEnded(endedLevelInfo);
}

void LevelManager::Level_OnLevelExit(bool isNeedEndWindow, bool isWithDelay) {
  if (!isWithDelay) {
    OnLevelExit(isNeedEndWindow, endedLevelInfo);
    return;
  }
  // A loss waits `loseDelay` whatever the kind of level; the bonus delay applies only to a win.
  // The callback reads `endedLevelInfo` when it fires, so it sends the report that stands then.
  const float delay = !endedLevelInfo.isSuccess                      ? loseDelay
                      : endedLevelInfo.chunkType == ChunkType::Bonus ? bonusLevelWinDelay
                                                                     : winDelay;
  // Not tagged with the manager: a rebuild must not cut the exit of the level that asked for it.
  Sequence().AppendInterval(delay).AppendCallback(
      {this, [this, isNeedEndWindow] { OnLevelExit(isNeedEndWindow, endedLevelInfo); }});
}

void LevelManager::Level_OnNewChunk(Ref<BaseChunk> chunk) { OnNewChunk(chunk); }

REGISTER_COMPONENT(LevelManager);

}  // namespace toyshelf
