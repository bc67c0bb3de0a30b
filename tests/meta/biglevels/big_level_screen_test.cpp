#include <algorithm>
#include <vector>

#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_progress_bar.h"
#include "meta/home/meta_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

class BigLevelScreenTest : public MetaTest {
 protected:
  BigLevelScreenTest() {
    controller = Spawn(
                     "name: Big\n"
                     "BigLevelController: {delayBeforeDestroyLevel: 0.5, scrollSensor: 1, "
                     "valueForAutoScrollLevel: 0.6, "
                     "delayBeforeDestroyBigLevel: 1, delayBeforeCreateLevel: 1, "
                     "placesForBigLevels: [Big/A, Big/B, Big/C]}\n"
                     "children:\n"
                     "  - {name: A, PlaceForBigLevel: {}}\n"
                     "  - {name: B, position: [-18, 0, 0], PlaceForBigLevel: {}}\n"
                     "  - {name: C, position: [-36, 0, 0], PlaceForBigLevel: {}}\n")
                     ->Get<BigLevelController>();
  }

  void Open() {
    Level::OnNeedCreateBigLevel(false, 0);
    controller->ShowBigLevelScreen(false, -1);
    Run(1);
  }

  Ref<BigLevelController> controller;
};

TEST_F(BigLevelScreenTest, TheWinIsPaidOnceWhetherOrNotTheCompletionWindowOpens) {
  ProgressManager::SetCoinsCount(10);
  Open();
  // With the animation still locked the completion window opens and pays on its own.
  controller->ShowBigLevelScreen(true, 300);
  Run(0.5f);
  EXPECT_TRUE(windows->IsWindowActive(WindowType::AnimateBigLevelScreen));
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);
  windows->Hide(WindowType::AnimateBigLevelScreen);
  Run(1);
  // Once the animation is unlocked there is no window, and the coins come at once.
  controller->AnimateBigLevelButton_OnClicked();
  controller->ShowBigLevelScreen(true, 300);
  Run(0.5f);
  EXPECT_FALSE(windows->IsWindowActive(WindowType::AnimateBigLevelScreen));
  EXPECT_EQ(ProgressManager::CoinsCount(), 310);
}

TEST_F(BigLevelScreenTest, DecliningTheCompletionVideoStillFliesTheWinInAndShowsAnAd) {
  ProgressManager::SetCoinsCount(10);
  Open();
  controller->ShowBigLevelScreen(true, 300);
  Run(1);
  const Ref<SceneObject> noThanks = Window("AnimateBigLevelScreen")->Find("Panel/Body/NoThanks");
  Tap(noThanks);  // Before it has come, a tap does nothing.
  Run(0.5f);
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);
  Run(1.5f);
  Tap(noThanks);
  Tap(noThanks);
  Run(4);
  EXPECT_EQ(ProgressManager::CoinsCount(), 310);
  EXPECT_FALSE(windows->IsWindowActive(WindowType::AnimateBigLevelScreen));
  EXPECT_TRUE(windows->IsWindowActive(WindowType::BigLevelScreen));
  EXPECT_NE(std::ranges::find(publisher->shown, "game_fail"), publisher->shown.end());
}

TEST_F(BigLevelScreenTest, TheCheerAfterAPartAsksTheBigLevelAloneInItsMode) {
  // Outside the mode, with no level, no part remains to cheer for.
  EXPECT_FALSE(BaseVarnockLevelMechanics::IsPartOfLocationLeft());
  // In it the normal level is not asked: it goes while the big level is built.
  Level::OnNeedCreateBigLevel(false, 0);
  Run(1);
  EXPECT_TRUE(BaseVarnockLevelMechanics::IsPartOfLocationLeft());
}

TEST_F(BigLevelScreenTest, TheModeStaysOpenUntilTheNormalLevelHasGone) {
  Level::OnNeedCreateBigLevel(false, 0);
  controller->BigLevelWindow_OnCloseButtonClicked();
  EXPECT_TRUE(BigLevelController::IsBigLevelInitialized());
  Run(1);
  controller->BigLevelWindow_OnCloseButtonClicked();
  EXPECT_FALSE(BigLevelController::IsBigLevelInitialized());
}

TEST_F(BigLevelScreenTest, ADragPastTheSwitchShowsTheNextPlaceWithoutAJump) {
  Open();
  std::vector<float> cameraX;
  BigLevelController::OnDrag.Subscribe(controller, [&](Vec3 at) { cameraX.push_back(at.x); });
  // Places stand 18 apart, later ones to the left.
  controller->BigLevelWindow_OnProcessDrag(0.5f);
  EXPECT_EQ(controller->CurrentBigLevelIndex(), 0);
  controller->BigLevelWindow_OnProcessDrag(0.2f);
  EXPECT_EQ(controller->CurrentBigLevelIndex(), 1);
  EXPECT_NEAR(controller->CurrentScrollFactor(), -0.3f, 1e-5f);
  ASSERT_EQ(cameraX.size(), 2u);
  EXPECT_NEAR(cameraX[0], -9, 1e-3f);
  EXPECT_NEAR(cameraX[1], -12.6f, 1e-3f);
  // Let go, the camera settles on the shown place and the factor starts over.
  controller->BigLevelWindow_OnDragEnded();
  EXPECT_FLOAT_EQ(controller->CurrentScrollFactor(), 0);
}

TEST_F(BigLevelScreenTest, TheStripFollowsTheShownPlaceAndTheRowEnds) {
  ProgressManager::SetCoinsCount(500);
  Open();
  const Ref<SceneObject> screen = Window("BigLevelScreen");
  ASSERT_TRUE(screen);
  const Ref<BigLevelProgressBar> strip = screen->Find("Safe/Strip/Bar")->Get<BigLevelProgressBar>();
  EXPECT_EQ(strip->IconCount(), 3);  // Two big levels and the coming-soon slot.
  EXPECT_EQ(strip->MainBigLevelIconIndex(), 0);
  EXPECT_EQ(strip->LocationProgressText().text, "0%");
  // A press on the strip two icons along navigates by two, to the coming-soon slot.
  BigLevelProgressBar::OnBigLevelIconClicked(2);
  Run(1);
  EXPECT_EQ(controller->CurrentBigLevelIndex(), 2);
  EXPECT_EQ(strip->MainBigLevelIconIndex(), 2);
  // Past the end of the row a drag goes nowhere and starts over.
  controller->BigLevelWindow_OnProcessDrag(0.3f);
  EXPECT_EQ(controller->CurrentBigLevelIndex(), 2);
  EXPECT_FLOAT_EQ(controller->CurrentScrollFactor(), 0);
}

}  // namespace
}  // namespace toyshelf
