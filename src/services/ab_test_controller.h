#pragma once

#include <string>

#include "services/velnor_controller.h"

namespace toyshelf {

/// The feature switches and tuning numbers that the game reads wherever it needs them. Most are
/// fixed; a few are developer switches saved in the store, which act only in developer mode and
/// read false otherwise. Readers ask each time: nothing is cached. Coins are whole coins.
class AbTestController {
 public:
  static constexpr const char* IS_INSTRUCTION_LEVEL = "is_drag_level";
  static constexpr const char* IS_SORTING_ENABLED = "is_sorting_enabled";
  static constexpr const char* IS_MIXED_MECHANIC_ENABLED = "is_mixed_mechanic_enabled";
  static constexpr const char* IS_QUESTION_BOX_AVAILABLE = "is_question_box_available";
  static constexpr const char* IS_AD_BOARD_ENABLED = "is_ad_board_enabled";
  static constexpr const char* CURRENT_TEST_GENERATOR_STRING_KEY = "current_test_generator";
  static constexpr const char* IS_MINIFIGURES_ENABLED = "is_minifigures_enabled";

  // Developer switches. Setting one outside developer mode changes nothing.
  static bool IsInstructionLevel() { return ReadSwitch(IS_INSTRUCTION_LEVEL); }
  static void SetInstructionLevel(bool isOn) { SaveSwitch(IS_INSTRUCTION_LEVEL, isOn); }
  static bool IsSortingEnabled() { return ReadSwitch(IS_SORTING_ENABLED); }
  static void SetSortingEnabled(bool isOn) { SaveSwitch(IS_SORTING_ENABLED, isOn); }
  static bool IsMixedMechanicAvailable() { return ReadSwitch(IS_MIXED_MECHANIC_ENABLED); }
  static void SetMixedMechanicAvailable(bool isOn) { SaveSwitch(IS_MIXED_MECHANIC_ENABLED, isOn); }
  /// The figures stay off in the game as shipped; a developer run may turn them on to try them.
  static bool IsMinifiguresEnabled() { return ReadSwitch(IS_MINIFIGURES_ENABLED); }
  static void SetMinifiguresEnabled(bool isOn) { SaveSwitch(IS_MINIFIGURES_ENABLED, isOn); }
  static bool IsQuestionBoxMaterial() { return ReadSwitch(IS_QUESTION_BOX_AVAILABLE); }
  static void SetQuestionBoxMaterial(bool isOn) { SaveSwitch(IS_QUESTION_BOX_AVAILABLE, isOn); }

  /// The developer's choice of pregenerated level paths, while the data source is switched to the
  /// saved one; empty otherwise.
  static std::string PregeneratedLevelPaths();
  static void SetPregeneratedLevelPaths(const std::string& paths);

  /// The in-game ad boards stay off: this reads false whatever was saved.
  static bool IsAdBoardEnabled() { return false; }
  static void SetAdBoardEnabled(bool isOn);

  static constexpr int AddedRankPercentsByAds = 30;
  static constexpr int LevelsCountBetweenRankWithAds = 1;
  static constexpr bool IsShelfAvailable = true;
  static constexpr int CoinsAmountOnWin = 50;
  static constexpr bool IsX3AfterLevelsAvailable = false;
  static constexpr int BigLevelAddedCoinsCountByAds = 20;
  static constexpr bool IsCollectionEnabled = true;
  static constexpr bool IsCollectionReplayViaAds = true;
  static constexpr bool IsXShown = true;
  static constexpr bool IsAutoCollectButtonAvailable = true;
  static constexpr bool IsLevelAnimationEnabled = true;
  static constexpr bool IsLevelAnimationPaid = true;
  static constexpr bool IsLevelAnimationRequireRewardVideo = false;
  static constexpr int LevelAnimationPrice = 30;
  static constexpr bool IsStickerAvailable = true;
  static constexpr int RankForMinifigures = 3;

  template <class T>
  static T GetVelnorValue(T fromVelnorValue, T otherValue) {
    return VelnorController::GetValue(fromVelnorValue, otherValue);
  }

 private:
  static bool ReadSwitch(const char* key);
  static void SaveSwitch(const char* key, bool isOn);
};

}  // namespace toyshelf
