/*
 * Guards a level's start, end and exit with two flags and keeps the index of the current chunk. A
 * call out of turn returns without an event, and ResetLevel opens another round. Initialize must
 * come first, because ExistedChunks reads through baseLevelInfo.
 */
#include "level/kinds/base_level.h"

#include <algorithm>
#include <stdexcept>

namespace toyshelf {

void BaseLevel::Initialize(std::shared_ptr<BaseLevelInfo> info) {
  baseLevelInfo = std::move(info);
  currentChunkIndex = 0;
}

void BaseLevel::ContinueLevel(Ref<BaseChunk> newChunk) {
  std::vector<Ref<BaseChunk>>& chunks = ExistedChunks();
  // An index of -1, left by NewChunkCreated for an unknown chunk, replaces nothing, yet the guards
  // are still cleared.
  if (currentChunkIndex >= 0 && currentChunkIndex < static_cast<int>(chunks.size())) {
    chunks[static_cast<size_t>(currentChunkIndex)] = newChunk;
  }
  ResetLevel();
}

void BaseLevel::EndLevel(bool isSuccess, int coinsCount, bool isPartOfLevel,
                         bool isNeedInvokeVelnorEvent) {
  if (!isLevelStarted || isLevelEnded) return;
  // Told before the flag is set, so listeners still see IsLevelEnded() as false.
  OnLevelEnded(isSuccess, coinsCount, currentChunkIndex, static_cast<int>(ExistedChunks().size()),
               isPartOfLevel, isNeedInvokeVelnorEvent);
  isLevelEnded = true;
}

void BaseLevel::ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) {
  if (isLevelStarted && isLevelEnded) OnLevelExit(isNeedShowEndWindow, isWithDelay);
}

void BaseLevel::StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent) {
  if (isLevelStarted || isLevelEnded) return;
  // A start without the event still counts, so EndLevel can follow it.
  if (isNeedInvokeEvent) OnLevelStarted(isNeedTrackEvent);
  isLevelStarted = true;
}

void BaseLevel::NewChunkCreated(Ref<BaseChunk> chunk) {
  const std::vector<Ref<BaseChunk>>& chunks = ExistedChunks();
  const auto found = std::ranges::find(chunks, chunk);
  currentChunkIndex = found == chunks.end() ? -1 : static_cast<int>(found - chunks.begin());
  OnNewChunk(chunk);
}

void BaseLevel::ResetLevel() { isLevelStarted = isLevelEnded = false; }

ChunkType BaseLevel::GetChunkType() const {
  if (!baseLevelInfo || baseLevelInfo->chunks.empty() || !baseLevelInfo->chunks.front()) {
    throw std::logic_error("a level holds no chunk");
  }
  return baseLevelInfo->chunks.front()->GetChunkType();
}

}  // namespace toyshelf
