#pragma once

namespace toyshelf {

/// The placements of the rewarded videos that the game offers, by what they earn. The values are
/// the publishing platform's placement ids.
struct VelnorApp {
  static constexpr const char* AD_REWARDED_SKIP = "ad_rewarded_skip";
  static constexpr const char* AD_REWARDED_REVIVE = "ad_rewarded_revive";
  static constexpr const char* AD_REWARDED_VIP_PACKET = "dj_mfzs";
  static constexpr const char* AD_REWARDED_REPLAY_GOLD_PACKET = "dj_mfzs";
  static constexpr const char* AD_REWARDED_GET_KEYS = "gold_mfzs";
  static constexpr const char* AD_REWARDED_ADD_RANK = "mission_mfzs";
  static constexpr const char* AD_REWARDED_ANIMATE_LEVEL = "ad_rewarded_animate_level";
  static constexpr const char* AD_REWARDED_ANIMATE_LEVEL_IN_SHELF =
      "ad_rewarded_animate_level_in_shelf";
  static constexpr const char* AD_REWARDED_ANIMATE_BIG_LEVEL = "home_mfzs";
  static constexpr const char* AD_REWARDED_ADD_COINS = "shop_mfzs";
  static constexpr const char* AD_REWARDED_ADD_COINS_IN_SHOP = "gift_mfzs";
  static constexpr const char* AD_REWARDED_REPLAY_LEVEL = "level_fail_mfzs";
  static constexpr const char* AD_REWARDED_X3 = "double_mfzs";
  static constexpr const char* AD_REWARDED_AUTO_COLLECT_BUTTON = "fast_mfzs";
  static constexpr const char* AD_REWARDED_STICKER = "item_mfzs";
};

}  // namespace toyshelf
