#pragma once

namespace toyshelf {

enum class ChunkType;

/// The report of a level's or a part's end, copied from the level loop to the end windows.
struct EndedLevelInfo {
  bool isSuccess = false;
  /// What the end window pays when the player claims.
  int coinsCount = 0;
  /// The level's current chunk index at the end.
  int completedChunksCount = 0;
  int neededChunksCount = 0;
  /// Only for a lost whole level that got far enough.
  bool canRevive = false;
  /// Closes one part of a location, not the whole level.
  bool isPartOfLevel = false;
  /// Of the level's first chunk.
  ChunkType chunkType{};
};

}  // namespace toyshelf
