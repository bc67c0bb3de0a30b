// These read and write the store.
#include "engine/host/store.h"
#include "services/ab_test_controller.h"
#include "services/services_test.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf {
namespace {

class SavedSwitchesTest : public ServicesTest {};

TEST_F(SavedSwitchesTest, DeveloperSwitchIsOnOnlyForASavedOneInDeveloperMode) {
  RelaunchAsDeveloper(true);
  // Only exactly 1 means on; 2 is not taken as true.
  for (const auto& [saved, isOn] : {std::pair{0, false}, {1, true}, {2, false}}) {
    Store::SetInt(AbTestController::IS_SORTING_ENABLED, saved);
    EXPECT_EQ(AbTestController::IsSortingEnabled(), isOn) << saved;
  }
  AbTestController::SetInstructionLevel(true);
  EXPECT_EQ(Store::GetInt("is_drag_level"), 1);
  EXPECT_TRUE(AbTestController::IsInstructionLevel());

  RelaunchAsDeveloper(false);
  // Written straight to the store, since a saved 1 has to be there to show that it is ignored. The
  // setter could not be relied on: outside developer mode the one below leaves no key.
  Store::SetInt("is_drag_level", 1);
  EXPECT_FALSE(AbTestController::IsInstructionLevel());
  AbTestController::SetMixedMechanicAvailable(true);
  EXPECT_FALSE(Store::HasKey("is_mixed_mechanic_enabled"));
}

TEST_F(SavedSwitchesTest, PregeneratedPathsComeFromTheSaveOnlyWhenTheDeveloperSwitchedSource) {
  RelaunchAsDeveloper(true);
  AbTestController::SetPregeneratedLevelPaths("levels/test_a");
  // The path is saved by now, but it is not read until the source is switched away from Velnor.
  EXPECT_EQ(AbTestController::PregeneratedLevelPaths(), "");
  VelnorController::SetFromVelnor(false);
  EXPECT_EQ(AbTestController::PregeneratedLevelPaths(), "levels/test_a");

  RelaunchAsDeveloper(false);
  Store::SetString("current_test_generator", "levels/test_a");
  VelnorController::SetFromVelnor(false);
  // Outside developer mode the save is neither read, even with the source switched, nor
  // overwritten by the setter below.
  EXPECT_EQ(AbTestController::PregeneratedLevelPaths(), "");
  AbTestController::SetPregeneratedLevelPaths("levels/test_b");
  EXPECT_EQ(Store::GetString("current_test_generator"), "levels/test_a");
}

TEST_F(SavedSwitchesTest, AdBoardsStayOffWhateverIsSaved) {
  // The setter may be called, but the reader does not follow it.
  AbTestController::SetAdBoardEnabled(true);
  EXPECT_FALSE(AbTestController::IsAdBoardEnabled());
}

TEST_F(SavedSwitchesTest, RateUsOfferMarksTheAdsAvailable) {
  EXPECT_FALSE(VelnorController::IsAdsAvailable());
  // The call answers false and still has a lasting effect: it marks the ads available and saves
  // that as 1.
  EXPECT_FALSE(VelnorController::ShowRateUsPopup());
  EXPECT_TRUE(VelnorController::IsAdsAvailable());
  EXPECT_EQ(Store::GetInt("is_ads_available"), 1);
}

TEST_F(SavedSwitchesTest, MarkersWithoutAReaderInTheGameKeepTheirKeys) {
  EXPECT_EQ(VelnorController::LastStartedLevel(), "");
  VelnorController::SetLastStartedLevel("level7");
  EXPECT_EQ(Store::GetString("last_started_level"), "level7");

  // A saved 2 reads as not shown yet, because only 1 counts; the setter writes 1.
  Store::SetInt("HadShowHongbaoGuide", 2);
  EXPECT_FALSE(ZavuAdsManager::HadShowHongbaoGuide());
  ZavuAdsManager::SetHadShowHongbaoGuide(true);
  EXPECT_EQ(Store::GetInt("HadShowHongbaoGuide"), 1);
  EXPECT_TRUE(ZavuAdsManager::HadShowHongbaoGuide());
}

TEST_F(SavedSwitchesTest, TheBannerComesDownByItsPlacement) {
  ZavuAdsManager::ShowBanner();
  ZavuAdsManager::HideBanner();
  EXPECT_THAT(publisher->shown, testing::ElementsAre("banner"));
  // Closing has to name the same placement that was opened, or the publisher could not tell which
  // ad is meant.
  EXPECT_THAT(publisher->closed, testing::ElementsAre("banner"));
}

}  // namespace
}  // namespace toyshelf
