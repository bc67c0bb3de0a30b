/*
 * Keeps rank index and progress in the store and moves the player up when a step reaches 100.
 * AddRank also records the state before the step, the amount added and the ranks on either side in
 * members, which RankUi reads afterwards to replay the step. Those members describe only the
 * latest step.
 */
#include "meta/ranks/rank_manager.h"

#include <cmath>

#include "engine/host/store.h"

namespace toyshelf {

REGISTER_COMPONENT(RankManager);

namespace {

const RankSettings& Table() {
  static const RankSettings none;
  const std::shared_ptr<RankSettings> settings = RankSettings::Instance();
  // The reference stays valid after the local pointer goes, because RankSettings caches the loaded
  // table. Without a table the empty one serves and yields a default rank.
  return settings ? *settings : none;
}

}  // namespace

int RankManager::RankIndex() { return Store::GetInt(RANK_INDEX_KEY); }
void RankManager::SetRankIndex(int index) { Store::SetInt(RANK_INDEX_KEY, index); }
int RankManager::RankProgress() { return Store::GetInt(RANK_PROGRESS_KEY); }
void RankManager::SetRankProgress(int progress) { Store::SetInt(RANK_PROGRESS_KEY, progress); }
int RankManager::WatchedAdsCountOnRank() { return Store::GetInt(WATCHED_ADS_COUNT_ON_RANK_KEY); }
void RankManager::SetWatchedAdsCountOnRank(int count) {
  Store::SetInt(WATCHED_ADS_COUNT_ON_RANK_KEY, count);
}

const RankInfo& RankManager::RankByIndex(int index) { return Table().GetRankByIndex(index); }

const RankInfo* RankManager::PreviousRankInfo() const {
  return previousRankIndex ? &RankByIndex(*previousRankIndex) : nullptr;
}

const RankInfo& RankManager::CurrentRankInfo() const { return RankByIndex(currentRankIndex); }

void RankManager::AddRank(int addedProgress) {
  const int index = RankIndex();
  // Both start equal, so IsRankUp turns true only if the move below happens.
  previousRankIndex = currentRankIndex = index;
  lastProgressValue = RankProgress();
  const int before = lastProgressValue;
  // Floored, so that a share of 0.333 adds 33 and three steps never quite fill a bar.
  lastAddedProgress =
      addedProgress > 0
          ? addedProgress
          : static_cast<int>(std::floor(RankByIndex(index).addedProgress * 100 + 1e-4f));
  // At 75 a share of 0.25 adds 25 and reaches 100: the next rank is stored with progress 0, and
  // any surplus over 100 is not stored.
  const int progress = before + lastAddedProgress;
  SetRankProgress(progress);
  if (progress < 100) return;
  if (Table().IsRankExisted(index + 1)) {
    currentRankIndex = index + 1;
    SetRankIndex(index + 1);
    SetRankProgress(0);
    return;
  }
  // The last rank keeps its overflow, and the bar shows full from now on.
  previousRankIndex.reset();
}

const RankInfo& RankManager::GetCurrentRankInfo(int& progress, int& index) {
  progress = RankProgress();
  index = RankIndex();
  // The last rank has no successor and keeps its 100 or more, which RankUi shows as the maximum.
  if (progress >= 100 && Table().IsRankExisted(index + 1)) {
    SetRankIndex(index + 1);
    SetRankProgress(0);
    progress = 0;
  }
  return RankByIndex(RankIndex());
}

}  // namespace toyshelf
