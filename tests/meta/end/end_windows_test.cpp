/*
 * Tests the windows that close a level: the win, bonus and lose screens, the revive offer and the
 * level-complete panel. A won reward is first marked as owed, then flies to the coin bar in
 * batches, and the claim is raised only after the last batch is paid. Since the app can quit at
 * any point of that, the owed sum and the coins in flight are kept so that the next start can pay
 * the rest. The revive and level-complete tests set the time scale to 0 to show that their timers
 * run in real time.
 */
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "level/level/end_level_info.h"
#include "meta/end/base_end_level_window.h"
#include "meta/end/base_revive_window.h"
#include "meta/end/complete_lvl_window.h"
#include "meta/home/meta_test.h"
#include "services/exit_view.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EndWindowsTest : public MetaTest {
 protected:
  EndWindowsTest() { Listen(); }

  void Listen() {
    BaseEndLevelWindow::OnClaimClicked.Subscribe(
        &listener, [this](WindowType type, int coins) { claims.emplace_back(type, coins); });
  }

  /// Opens an end window paying `coins`, as the level loop does when a location is won.
  Ref<SceneObject> Open(WindowType type, const std::string& name, int coins = 50) {
    auto info = std::make_shared<EndLevelInfo>();
    info->coinsCount = coins;
    // The claim's coins fly to the bar, so it is shown before the window opens.
    windows->ShowCoinBar();
    windows->ShowWindow(type, info);
    Run(1);
    return Window(name);
  }

  /// What the level does when a location is won: the reward is owed until it is paid.
  static void MarkOwed(int coins) {
    // The flag and the amount go together: Owed below counts the amount only while the flag is
    // set.
    ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(true);
    ExitView::SetCoinNumIfExitWithoutClickClaim(coins);
  }
  static int Owed() {
    return ExitView::NeedToAddCoinIfExitWithoutClickClaim()
               ? ExitView::CoinNumIfExitWithoutClickClaim()
               : 0;
  }

  std::vector<std::pair<WindowType, int>> claims;
};

TEST_F(EndWindowsTest, TheWinClaimCountsDownAndPaysBatchByBatchBeforeItClaims) {
  ProgressManager::SetCoinsCount(100);
  MarkOwed(50);
  const Ref<SceneObject> win = Open(WindowType::WinScreen, "WinScreen");
  const Ref<Text> amount = win->Find("Panel/Body/Reward/Amount")->Get<Text>();
  EXPECT_EQ(amount->text, "+50");
  EXPECT_EQ(win->Find("Panel/Body/Usual/Claim/Content/Count")->Get<Text>()->text, "50");

  std::vector<std::string> shown;
  std::vector<int> balances;
  ProgressManager::OnCoinsCountChanged.Subscribe(&listener, [&](int coins) {
    balances.push_back(coins);
    // Runs at each change of the balance, so a claim raised before or between batches fails here.
    EXPECT_THAT(claims, IsEmpty()) << "the claim comes after the last batch";
  });
  shown.push_back(amount->text);
  Tap(win->Find("Panel/Body/Usual/Claim"));
  for (int frame = 0; frame < 60 * 4; ++frame) {
    // Keeps a text only when it differs from the last one, which turns 240 frames into the
    // sequence of amounts.
    if (shown.empty() || shown.back() != amount->text) shown.push_back(amount->text);
    Step();
  }
  // The label drops by each batch as the balance grows by it: seven times 6 from 50 leaves 8, and
  // the last batch takes that to 0.
  EXPECT_THAT(shown, ElementsAre("+50", "+44", "+38", "+32", "+26", "+20", "+14", "+8", "+0"));
  EXPECT_THAT(balances, ElementsAre(106, 112, 118, 124, 130, 136, 142, 150));
  EXPECT_THAT(claims, ElementsAre(std::pair(WindowType::WinScreen, 50)));
  EXPECT_EQ(Owed(), 0);
  EXPECT_FALSE(amount->IsEnabled());
  EXPECT_EQ(publisher->shown, std::vector<std::string>{"game_win"});

  // The claim runs once: a second press pays and claims nothing more.
  Tap(win->Find("Panel/Body/Usual/Claim"));
  Run(3);
  EXPECT_EQ(ProgressManager::CoinsCount(), 150);
  EXPECT_EQ(claims.size(), 1u);
}

TEST_F(EndWindowsTest, AQuitDuringTheFlyLosesAndRepeatsNothing) {
  ProgressManager::SetCoinsCount(100);
  MarkOwed(50);
  Tap(Open(WindowType::WinScreen, "WinScreen")->Find("Panel/Body/Usual/Claim"));
  // Stops at every frame of the fly: whatever has arrived is in the balance, the rest on its way.
  for (int frame = 0; frame < 60 * 3; frame += 7) {
    Step(7);
    // The starting 100 and the reward of 50 have to add up at each stop. A sum above 150 would
    // mean that a batch is counted both as paid and as still due, and one below it that a quit at
    // this frame would lose coins.
    ASSERT_EQ(ProgressManager::CoinsCount() + Owed() + WindowManager::CoinsInFlight(), 150)
        << frame;
  }
  EXPECT_EQ(Owed() + WindowManager::CoinsInFlight(), 0);
  windows->Hide(WindowType::WinScreen);
  Run(1);

  // Quits once three batches are in, of the win and of a chest's coins alike; the next start
  // pays the rest, and only once.
  const auto quitMidway = [this](const std::function<void()>& startFly, int reward) {
    ProgressManager::SetCoinsCount(100);
    startFly();
    // For the win, 118 is the starting 100 and three batches of 6; the frame limit ends the loop
    // if the coins never arrive.
    for (int frame = 0; frame < 60 * 3 && ProgressManager::CoinsCount() < 118; ++frame) Step();
    const int paid = ProgressManager::CoinsCount() - 100;
    // Some but not all of the reward must be in, or the quit would not fall in the middle of the
    // fly and the checks below would prove nothing.
    ASSERT_GT(paid, 0);
    ASSERT_LT(paid, reward);
    Quit();
    // The exit panel is what pays the remainder when the app starts again.
    Spawn("use: services/exit_panel");
    Step();
    EXPECT_EQ(ProgressManager::CoinsCount(), 100 + reward);
    EXPECT_EQ(Owed() + WindowManager::CoinsInFlight(), 0);
    // The second start finds the debt settled; if the first had paid without clearing it, the
    // balance would now go past the full reward.
    Quit();
    Spawn("use: services/exit_panel");
    Step();
    EXPECT_EQ(ProgressManager::CoinsCount(), 100 + reward);
  };
  quitMidway(
      [this] {
        MarkOwed(50);
        Tap(Open(WindowType::WinScreen, "WinScreen")->Find("Panel/Body/Usual/Claim"));
      },
      50);
  // Nothing is marked as owed for these coins, so the count of coins in flight alone has to carry
  // the remainder over the quit.
  quitMidway([this] { windows->StartCoinAnimation({540, 960, 0}, 40, {}, true); }, 40);
}

TEST_F(EndWindowsTest, TheBonusClaimPaysByTheFlyAndTheLoseClaimOnlyDisablesItself) {
  ProgressManager::SetCoinsCount(0);
  Tap(Open(WindowType::BonusScreen, "BonusScreen", 40)->Find("Panel/Body/Claim"));
  Run(4);
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
  EXPECT_THAT(claims, ElementsAre(std::pair(WindowType::BonusScreen, 40)));

  const Ref<SceneObject> lose = Open(WindowType::LoseScreen, "LoseScreen");
  Tap(lose->Find("Panel/Body/Retry"));
  Run(2);
  EXPECT_FALSE(lose->Find("Panel/Body/Retry")->Get<Button>()->isInteractable);
  // Still the one claim from the bonus screen: the retry button raises none and pays nothing.
  EXPECT_EQ(claims.size(), 1u);
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
}

class ReviveTest : public MetaTest {
 protected:
  ReviveTest() {
    BaseReviveWindow::OnRestart.Subscribe(&listener, [this] { ++restarts; });
    BaseReviveWindow::OnReborn.Subscribe(&listener, [this] { ++reborns; });
    auto info = std::make_shared<ReviveWindowInfo>();
    info->percent = 0.6f;
    windows->ShowWindow(WindowType::ReviveScreen, info);
    Step();
    revive = Window("ReviveScreen");
  }
  // The time scale is global, so it is put back even if a test ends while it is 0.
  ~ReviveTest() override { Time::SetScale(1); }

  Ref<SceneObject> revive;
  int restarts = 0;
  int reborns = 0;
};

TEST_F(ReviveTest, TheTimerRunsInRealTimeAndItsEndIsARestart) {
  EXPECT_EQ(revive->Find("Panel/Body/Percent")->Get<Text>()->text, "已完成60%");
  // The restart button is held back at first and appears by 1.7 seconds.
  EXPECT_FALSE(revive->Find("Panel/Body/Restart")->IsActiveSelf());
  Run(1.7f);
  EXPECT_TRUE(revive->Find("Panel/Body/Restart")->IsActiveSelf());
  EXPECT_EQ(revive->Find("Panel/Body/Timer/Seconds")->Get<Text>()->text, "3");
  // A paused game does not stop it.
  Time::SetScale(0);
  // Together with the 1.7 seconds above this makes 5.1, enough for the countdown to run out,
  // though scaled time stands still.
  Run(3.4f);
  EXPECT_EQ(restarts, 1);
  Time::SetScale(1);
  Run(1);
  EXPECT_FALSE(revive);
  // The window has closed by now, and closing must not raise a second restart.
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(reborns, 0);
}

TEST_F(ReviveTest, AWatchedVideoRevivesAndStopsTheTimerWhileAFailedOneLetsItRun) {
  Run(1);
  Tap(revive->Find("Panel/Body/Continue"));
  publisher->EndVideo(AdResult::Failed);
  // A failed video leaves the offer open, so the same button can be pressed again.
  EXPECT_EQ(reborns, 0);
  Tap(revive->Find("Panel/Body/Continue"));
  publisher->EndVideo(AdResult::Success);
  // Longer than the whole countdown, so a timer still running after the revival would show up as a
  // restart.
  Run(6);
  EXPECT_EQ(reborns, 1);
  EXPECT_EQ(restarts, 0);
  EXPECT_FALSE(revive);
}

TEST_F(EndWindowsTest, TheLevelCompletePanelsButtonComesOnlyAfterAMoment) {
  const Ref<SceneObject> panel = Spawn("use: ui/windows/parts/complete_lvl_panel", ui);
  Step();
  const Ref<CompleteLvlWindow> complete = CompleteLvlWindow::Instance();
  ASSERT_EQ(complete->object, panel);
  complete->Show();
  Time::SetScale(0);
  Run(1.4f);
  // Still hidden at 1.4 seconds and there to be tapped at 1.6, both in real time as the scale is
  // 0.
  EXPECT_FALSE(panel->Find("Card/Continue")->IsActiveSelf());
  EXPECT_EQ(publisher->shown, std::vector<std::string>{"level_win"});
  Run(0.2f);
  // Set back by hand, as this fixture, unlike the revive one, does not restore the scale itself.
  Time::SetScale(1);
  Tap(panel->Find("Card/Continue"));
  EXPECT_FALSE(complete->IsShowing());
}

}  // namespace
}  // namespace toyshelf
