#pragma once

#include <optional>

#include "meta/ranks/rank_settings.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

/// The player's rank and the percent of progress towards the next, kept in the store. Each step
/// adds a share of a full bar; at 100 the player moves up a rank and starts again from 0, while
/// the last rank goes on filling past 100. It keeps what the last step did for the rank bar.
class RankManager final : public Singleton<RankManager> {
 public:
  static constexpr const char* RANK_INDEX_KEY = "rank_index_key";
  static constexpr const char* RANK_PROGRESS_KEY = "rank_progress_key";
  static constexpr const char* WATCHED_ADS_COUNT_ON_RANK_KEY = "watched_ads_count";

  static int RankIndex();
  static void SetRankIndex(int index);
  /// Percent on the current rank.
  static int RankProgress();
  static void SetRankProgress(int progress);
  /// Rewarded videos watched on the rank bar over the game's life.
  static int WatchedAdsCountOnRank();
  static void SetWatchedAdsCountOnRank(int count);

  /// One step of `addedProgress` percent; zero or less adds the current rank's own share.
  void AddRank(int addedProgress);
  /// The current rank, with its progress and index as stored. A full bar on a rank that has a
  /// successor, left by older data, is moved up first.
  const RankInfo& GetCurrentRankInfo(int& progress, int& index);
  static const RankInfo& RankByIndex(int index);

  /// The rank before the last step; none when the last rank's bar was already full.
  const RankInfo* PreviousRankInfo() const;
  /// The rank after the last step.
  const RankInfo& CurrentRankInfo() const;
  /// Whether the last step moved the player up a rank.
  bool IsRankUp() const { return previousRankIndex && *previousRankIndex != currentRankIndex; }
  /// Percent before the last step.
  int LastProgressValue() const { return lastProgressValue; }
  /// Percent that the last step added.
  int LastAddedProgress() const { return lastAddedProgress; }

 private:
  std::optional<int> previousRankIndex;
  int currentRankIndex = 0;
  int lastProgressValue = 0;
  int lastAddedProgress = 0;
};

}  // namespace toyshelf
