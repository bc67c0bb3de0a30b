/*
 * Loads the rank table on first use and looks up its rows, tolerating an empty table and indexes
 * out of range.
 */
#include "meta/ranks/rank_settings.h"

#include <algorithm>

#include "engine/core/app_local.h"

namespace toyshelf {

REGISTER_ASSET(RankSettings);

namespace {

AppLocal<std::shared_ptr<RankSettings>> settings;

}  // namespace

void RankInfo::Describe(Fields& fields) {
  fields("addedProgress", addedProgress)("rankSprite", rankSprite)("rankUiOffset", rankUiOffset);
  fields("rankShadow", rankShadow)("rankName", rankName);
}

std::shared_ptr<RankSettings> RankSettings::Instance() {
  // A failed load leaves the cache empty, so the next call tries again.
  if (!*settings) *settings = Assets::Load<RankSettings>(RESOURCE_PATH);
  return *settings;
}

const RankInfo& RankSettings::GetRankByIndex(int index) const {
  static const RankInfo empty;
  // Checked first, because std::clamp needs its upper bound not below the lower one. With 5 rows,
  // index 7 gives row 4 and -2 gives row 0.
  if (rankInfos.empty()) return empty;
  return rankInfos[std::clamp(index, 0, Count() - 1)];
}

bool RankSettings::IsRankExisted(int index) const { return index >= 0 && index < Count(); }

}  // namespace toyshelf
