/*
 * Checks leaving the game: the back key, the exit panel, a reward left unclaimed, and the
 * developer key for videos. The back key goes to the platform's own dialog if there is one,
 * otherwise to the panel, which takes over input and time scale and gives both back on closing.
 * The unclaimed reward is kept in the store and paid by the next launch, so that test relaunches
 * on a real folder.
 */
#include <filesystem>

#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/ui/event_system.h"
#include "services/exit_view.h"
#include "services/widgets_test.h"
#include "services/zavu_ads_manager.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class ExitTest : public WidgetsTest {
 protected:
  ExitTest() { Open(); }

  void Open() {
    panel = Add(R"(
name: Game
UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
ExitDetector: {exitPopup: ExitPanel}
children:
  - use: services/exit_panel
)")
                ->Find("ExitPanel");
    Step();
  }
  void Relaunch(bool isDeveloper = false) {
    RelaunchWidgets(isDeveloper);
    // The panel belongs to the scene of one launch, so it has to be built and looked up again
    // after each relaunch.
    Open();
  }
  // The input lock is seen through the event system, which is disabled while the lock is held.
  static bool IsInputOn() { return Scenes::Find<EventSystem>()->IsEnabled(); }

  Ref<SceneObject> panel;
};

TEST_F(ExitTest, BackKeyOpensThePlatformsDialogWhereItHasOne) {
  publisher->hasExitDialog = true;
  PressKey(KeyCode::Back);
  EXPECT_THAT(publisher->pages, ElementsAre("exit"));
  EXPECT_FALSE(*ExitView::IsShowing);
  EXPECT_FALSE(IsSeen(panel));

  publisher->hasExitDialog = false;
  PressKey(KeyCode::Back);
  EXPECT_TRUE(*ExitView::IsShowing);
  EXPECT_TRUE(IsSeen(panel));
  EXPECT_THAT(publisher->shown, ElementsAre("exit_game"));
  Tap(panel->Find("Window/Exit"));
  EXPECT_FALSE(*ExitView::IsShowing);
  EXPECT_THAT(publisher->pages, ElementsAre("exit", "quit"));
}

TEST_F(ExitTest, ClosingThePanelGivesTheInputLockBackToItsOwners) {
  for (const char* button : {"Window/Cancel", "Window/Close"}) {
    SCOPED_TRACE(button);
    Token owner;
    TouchManager::DisableInput(owner);
    Time::SetScale(0.5f);
    PressKey(KeyCode::Back);
    // The owner still holds the lock, but the panel's buttons have to take taps, so opening it
    // turns input on.
    EXPECT_TRUE(IsInputOn());
    // Moved off 0.5 so that finding 0.5 after the tap proves the panel put back the scale it met
    // on opening.
    Time::SetScale(1);
    Tap(panel->Find(button));
    EXPECT_FALSE(*ExitView::IsShowing);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Closing returns to the owner's lock rather than simply leaving input on; the owner's own
    // release then frees it.
    EXPECT_FALSE(IsInputOn());
    TouchManager::EnableInput(owner);
    EXPECT_TRUE(IsInputOn());
    Time::SetScale(1);
  }
  // With nobody holding the lock, input stays on.
  PressKey(KeyCode::Back);
  Tap(panel->Find("Window/Cancel"));
  EXPECT_TRUE(IsInputOn());
}

TEST_F(ExitTest, RewardLeftUnclaimedIsPaidOnceAtTheNextStart) {
  std::string pattern = (fs::temp_directory_path() / "toyshelf-exit-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's, so it needs the string's own writable
  // buffer.
  const fs::path folder = mkdtemp(pattern.data());
  setup.saveFolder = folder;
  Relaunch();
  ProgressManager::SetCoinsCount(100);
  ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(true);
  ExitView::SetCoinNumIfExitWithoutClickClaim(150);
  Step();
  // The first launch pays 100 + 150 = 250. The second must find nothing left to pay and stay at
  // 250.
  for (int coins : {250, 250}) {
    Relaunch();
    // Paid and cleared in the first frame's one commit: a store read from the file has both.
    Store::Close();
    Store::Open(folder);
    EXPECT_EQ(ProgressManager::CoinsCount(), coins);
    EXPECT_FALSE(ExitView::NeedToAddCoinIfExitWithoutClickClaim());
    EXPECT_EQ(ExitView::CoinNumIfExitWithoutClickClaim(), 0);
  }
  Relaunch();
  fs::remove_all(folder);
}

TEST_F(ExitTest, DeveloperKeyTakesTheVideosAwayOnlyInADeveloperRun) {
  for (bool isDeveloper : {false, true}) {
    SCOPED_TRACE(isDeveloper);
    Relaunch(isDeveloper);
    // In a developer run the key is a toggle: the first press makes videos unavailable, the second
    // brings them back. In an ordinary run both presses change nothing.
    PressKey(KeyCode{'M'});
    EXPECT_EQ(ZavuAdsManager::IsRewardedAvailable("shop_mfzs"), !isDeveloper);
    PressKey(KeyCode{'M'});
    EXPECT_TRUE(ZavuAdsManager::IsRewardedAvailable("shop_mfzs"));
  }
}

}  // namespace
}  // namespace toyshelf
