#include "meta/biglevels/big_level_controller.h"

#include "engine/host/store.h"
#include "level/level/level.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "shell/progress/progress_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class BigLevelControllerTest : public AppTest {
 protected:
  BigLevelControllerTest() {
    controller = Spawn(
                     "name: Big\nBigLevelController: {delayBeforeDestroyBigLevel: 5, "
                     "delayBeforeCreateLevel: 1}\n")
                     ->Get<BigLevelController>();
  }
  Ref<BigLevelController> controller;
};

TEST_F(BigLevelControllerTest, TheAutomaticChoiceTakesTheFirstAffordableOpenBigLevel) {
  // The castle's next packet costs 50, the harbour's 60 and it opens only at a later rank.
  const struct {
    int coins;
    int expected;
  } cases[] = {{51, 0}, {50, 0}, {200, 0}, {10, 0}};
  for (const auto& c : cases) {
    ProgressManager::SetCoinsCount(c.coins);
    Level::OnNeedCreateBigLevel(false, -1);
    EXPECT_EQ(controller->CurrentBigLevelIndex(), c.expected) << c.coins;
    EXPECT_TRUE(BigLevelController::IsBigLevelInitialized());
    Run(0.1f);  // The normal level goes first.
    controller->BigLevelWindow_OnCloseButtonClicked();
    EXPECT_FALSE(BigLevelController::IsBigLevelInitialized());
  }
}

TEST_F(BigLevelControllerTest, ShopPacketsAndBundlesAreSavedOnTheBigLevelsRecord) {
  ProgressManager::SetCoinsCount(100);
  controller->ShopItemElement_OnTryBuyPacket(60, 1);
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("big_harbour").boughtPacketsCount, 1);
  controller->ShopItemElement_OnTryBuyPacket(60, 1);  // Too few coins.
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
  controller->ShopItemElement_OnTryBuyLimitPacket(1);
  EXPECT_EQ(BigLevelStorage::GetSavedInfo("big_castle").boughtPacketsCount, 6);
  EXPECT_EQ(ProgressManager::CoinsCount(), 140);
  // Granted from the shop, with no big levels' screen to hear it, the offer is still marked.
  EXPECT_EQ(Store::GetString("first_offer_button_show_time0"), "0");
  controller->ShopItemElement_OnTryBuyLimitPacket(7);  // No such bundle.
  EXPECT_EQ(ProgressManager::CoinsCount(), 140);
}

TEST_F(BigLevelControllerTest, OpeningAgainFinishesTheLastClosingsDestruction) {
  Level::OnNeedCreateBigLevel(false, 0);
  Run(0.1f);
  controller->BigLevelWindow_OnCloseButtonClicked();
  Run(0.5f);
  Level::OnNeedCreateBigLevel(false, 0);
  Run(6);
  // The late destruction would have taken the newly built location with it.
  EXPECT_TRUE(BigLevelController::IsBigLevelInitialized());
}

}  // namespace
}  // namespace toyshelf
