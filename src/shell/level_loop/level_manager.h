#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/helpers/singleton.h"
#include "shell/level_loop/ended_level_info.h"

namespace toyshelf {

class BaseChunk;
class BaseLevel;
class Generator;
class LevelByChunkGenerator;
class LevelInfoByType;

/// Builds each level from chunk templates and owns it until the next one: it asks the level info
/// which chunks and which level template, lays the chunks out, makes the level under itself and
/// relays the level's own events as class-wide ones. It raises the last completed level when a
/// whole level is won. One lives in the game scene.
class LevelManager final : public Singleton<LevelManager> {
 public:
  void Describe(Fields& fields) override;

  /// The level's chunks, without the start and the end chunk: a new level, or the same one again.
  static inline Event<std::vector<Ref<BaseChunk>>> OnLevelCreated;
  /// Right after the level is set up, and when it is announced again.
  static inline Event<ChunkType> OnLevelInitialized;
  /// The level, or one part of it, has started.
  static inline Event<> OnLevelStarted;
  static inline Event<Ref<BaseChunk>> OnNewChunk;
  /// As soon as the level reports its end, after the level counter has moved.
  static inline Event<EndedLevelInfo> OnLevelEnded;
  /// isNeedShowEndWindow, and the last end report as it stands then.
  static inline Event<bool, EndedLevelInfo> OnLevelExit;

  /// Absent before the first build and after `DestroyLevel`.
  Ref<BaseLevel> CurrentLevel() const { return level; }
  const std::shared_ptr<Generator>& GetGenerator() const { return generator; }
  /// The last end report of the current level, or of the one before it.
  const EndedLevelInfo& GetEndedLevelInfo() const { return endedLevelInfo; }

  /// Builds the level that the level-number rule names. A broken chunk list builds nothing.
  void CreateLevel();
  /// Without a level, builds one at once. With one: `isNeedRecreate` rebuilds it under the input
  /// lock after `createAfterDestroyDelay`, within the call when `isImmediate`; otherwise the same
  /// level is announced again, which brings the home screen back over it.
  void DestroyAndCreateLevel(bool isImmediate, bool isNeedRecreate);
  /// Takes the level away at once and builds none; it then counts as absent.
  void DestroyLevel();
  /// Revive: the current chunk is made afresh and the level goes on with it.
  void ContinueLevel();

  /// The number of the level to build; `LastCompletedLevel + 1` until the start hook changes it.
  static int CurrentLevelNumber();
  static void ChangeGetGeneratedLevelNumberFunc(std::function<int()> function);
  /// Whether a won ordinary level raises the last completed level; always, until changed.
  static void ChangeIsNeedIncrementLevelNumberFunc(std::function<bool()> function);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Level_OnLevelStarted(bool isNeedTrackEvent);
  void Level_OnLevelEnded(bool isSuccess, int coinsCount, int completedChunksCount,
                          int neededChunksCount, bool isPartOfLevel, bool isNeedInvokeVelnorEvent);
  void Level_OnLevelExit(bool isNeedEndWindow, bool isWithDelay);
  void Level_OnNewChunk(Ref<BaseChunk> chunk);

  Ref<LevelByChunkGenerator> levelByChunkGenerator;
  std::shared_ptr<Generator> generator;
  std::shared_ptr<LevelInfoByType> levelInfoByType;
  bool canResendLevelStartedEvent = true;
  float winDelay = 3;                    ///< Seconds.
  float bonusLevelWinDelay = 3;          ///< Seconds.
  float loseDelay = 3;                   ///< Seconds.
  float createAfterDestroyDelay = 0.3f;  ///< Seconds.
  int minChunksForRevive = 2;

  Ref<BaseLevel> level;
  EndedLevelInfo endedLevelInfo;

  static inline AppLocal<std::function<int()>> getCurrentLevelNumberAction;
  static inline AppLocal<std::function<bool()>> isNeedIncrementLevelNumber;
};

}  // namespace toyshelf
