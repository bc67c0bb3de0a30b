/*
 * Opens the in-level HUD as the start of a part does, then checks which buttons come in, what a
 * finished video does and that going home is reported once. The packet event is raised only after
 * the window exists, so that the HUD is there to hear it.
 */
#include "meta/hud/game_window.h"

#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/model/object_part.h"
#include "meta/home/meta_test.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

class GameWindowTest : public MetaTest {
 protected:
  /// The HUD as a part starts after `wonLevels` levels, its packet just opened.
  void Open(int wonLevels) {
    ProgressManager::SetLastCompletedLevel(wonLevels);
    windows->ShowWindow(WindowType::GameScreen);
    Step();
    hud = Window("GameScreen");
    BaseController::OnPacketOpened();
    Run(1);
  }
  bool IsShown(const std::string& path) const {
    return hud->Find(path)->Get<BaseAnimation>()->IsShow();
  }

  Ref<SceneObject> hud;
};

TEST_F(GameWindowTest, TheAutoCollectButtonComesFromTheSecondLevelWhenAVideoIsReady) {
  Open(0);
  EXPECT_TRUE(IsShown("Safe/Find"));
  EXPECT_TRUE(IsShown("Safe/Home"));
  EXPECT_FALSE(IsShown("Safe/AutoCollect"));
  windows->Hide(WindowType::GameScreen);
  Run(1);

  publisher->isReady = false;
  Open(1);
  EXPECT_TRUE(IsShown("Safe/AutoCollect"));
  // Two separate signs: the animation counts as shown because the level allows the button, while
  // the object itself is inactive because no video is ready.
  EXPECT_FALSE(hud->Find("Safe/AutoCollect")->IsActiveSelf());
}

TEST_F(GameWindowTest, AWatchedVideoCollectsThePartAndTakesTheButtonAway) {
  int collects = 0;
  GameWindow::OnAutoCollectButtonClicked.Subscribe(&listener, [&] { ++collects; });
  Open(2);
  Tap(hud->Find("Safe/AutoCollect"));
  publisher->EndVideo(AdResult::Failed);
  EXPECT_EQ(collects, 0);
  // The failed video must leave the button in place, or this second tap would have nothing to hit.
  Tap(hud->Find("Safe/AutoCollect"));
  publisher->EndVideo(AdResult::Success);
  Run(1);
  EXPECT_EQ(collects, 1);
  EXPECT_FALSE(IsShown("Safe/AutoCollect"));
  EXPECT_FALSE(IsShown("Safe/Find"));
}

TEST_F(GameWindowTest, HomeLeavesThePartOnceAndClosesTheHud) {
  int homes = 0;
  GameWindow::OnHomePressed.Subscribe(&listener, [&] { ++homes; });
  Open(2);
  Tap(hud->Find("Safe/Home"));
  // Comes before the HUD has had time to close, so the window itself has to ignore the repeat.
  Tap(hud->Find("Safe/Home"));
  Run(1);
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(hud);
}

}  // namespace
}  // namespace toyshelf
