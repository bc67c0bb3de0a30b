#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "level/kinds/base_level_info.h"
#include "level/model/base_chunk.h"

namespace toyshelf {

/// The base of every kind of level, one scene object made from a level template. It keeps the
/// level's chunks, lets it start, end and exit only in that order, and tells each step through
/// its own events, which the level loop relays.
class BaseLevel : public Component {
 public:
  /// A new chunk of this level became the current one.
  Event<Ref<BaseChunk>> OnNewChunk;
  /// isSuccess, coinsCount, completedChunksCount, neededChunksCount, isPartOfLevel,
  /// isNeedInvokeVelnorEvent.
  Event<bool, int, int, int, bool, bool> OnLevelEnded;
  /// isNeedShowEndWindow, isWithDelay.
  Event<bool, bool> OnLevelExit;
  /// isNeedTrackEvent.
  Event<bool> OnLevelStarted;

  virtual void Initialize(std::shared_ptr<BaseLevelInfo> baseLevelInfo);
  /// Just before the level loop destroys the level.
  virtual void PreDestroy(bool isImmediate) { (void)isImmediate; }
  /// Puts `newChunk` in place of the current chunk, so the level can start again on it.
  virtual void ContinueLevel(Ref<BaseChunk> newChunk);
  /// Only between a start and the first end.
  virtual void EndLevel(bool isSuccess, int coinsCount, bool isPartOfLevel,
                        bool isNeedInvokeVelnorEvent);
  /// Only once the level has started and ended.
  virtual void ExitLevel(bool isNeedShowEndWindow, bool isWithDelay);
  /// Only when it has neither started nor ended.
  virtual void StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent);
  /// `chunk` becomes the current one; an index of -1 when the level does not hold it.
  virtual void NewChunkCreated(Ref<BaseChunk> chunk);
  /// Clears both guards, for the next part of the same level.
  void ResetLevel();

  int CurrentChunkIndex() const { return currentChunkIndex; }
  bool IsPregerated() const { return baseLevelInfo && baseLevelInfo->isPregenerated; }
  bool IsTest() const { return baseLevelInfo && baseLevelInfo->isTest; }
  bool IsLevelStarted() const { return isLevelStarted; }
  bool IsLevelEnded() const { return isLevelEnded; }
  /// The info record's own list.
  std::vector<Ref<BaseChunk>>& ExistedChunks() { return baseLevelInfo->chunks; }
  /// Of the first chunk; a level always has one.
  ChunkType GetChunkType() const;

 protected:
  std::shared_ptr<BaseLevelInfo> baseLevelInfo;
  int currentChunkIndex = 0;
  bool isLevelStarted = false;
  bool isLevelEnded = false;
};

}  // namespace toyshelf
