/*
 * Follows a reward as it is split into batches, carried by sprites to the coin bar and added to
 * the balance on arrival. The fixture shows the bar first, then records the batches at the start
 * and end of each flight, the end of the whole fly and each collected-coin event. The remaining
 * tests cover the bar itself: its counter, the point the sprites aim at, its bounce and its slide.
 */
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/coins/coin_animation.h"
#include "meta/coins/coin_animation_info.h"
#include "meta/coins/coin_bar.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_test.h"

namespace toyshelf {
namespace {

class CoinFlyTest : public WindowTest {
 protected:
  CoinFlyTest() {
    manager->ShowCoinBar();
    // The bar slides in, so it is given time to settle before a test reads its position.
    Run(0.5f);
    WindowManager::OnCoinCollected.Subscribe(&listener, [this] { ++collected; });
  }

  /// Starts a fly that writes down its batches, from the middle of the screen.
  void Fly(int reward, bool isCoins = true, const CoinAnimationInfo* info = nullptr) {
    CoinAnimationCallbacks callbacks;
    callbacks.onInitialized = [this](int batch) { made.push_back(batch); };
    callbacks.onEndFly = [this](int batch) { arrived.push_back(batch); };
    callbacks.animationEnded = [this] { ++ended; };
    manager->StartCoinAnimation({270, 480, 0}, reward, callbacks, true, info, {},
                                Template<CoinAnimation>::Load("ui/packet_fly"), isCoins);
  }
  int Flying() const { return ui->Find("Coins")->ChildCount(); }

  std::vector<int> made;
  std::vector<int> arrived;
  int ended = 0;
  int collected = 0;
};

TEST_F(CoinFlyTest, EachSpriteCarriesItsShareAndTheLastTheRest) {
  struct Case {
    int reward;
    std::vector<int> batches;
  };
  // The share is the reward divided by eight, rounded down, and the last sprite takes what is
  // left: 50 gives seven batches of 6, which is 42, and a last one of 8. A reward of 5 gives seven
  // empty batches and one of 5.
  const std::vector<Case> cases = {
      {50, {6, 6, 6, 6, 6, 6, 6, 8}},
      {5, {0, 0, 0, 0, 0, 0, 0, 5}},
      {8, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& each : cases) {
    made.clear();
    arrived.clear();
    collected = 0;
    ProgressManager::SetCoinsCount(100);
    Fly(each.reward);
    Run(3);
    EXPECT_EQ(made, each.batches) << each.reward;
    EXPECT_EQ(arrived, each.batches) << each.reward;
    EXPECT_EQ(ProgressManager::CoinsCount(), 100 + each.reward);
    // Counted per sprite and not per coin, so the empty batches of the reward of 5 count too.
    EXPECT_EQ(collected, 8);
  }
  // One end for each of the three flies, however many sprites they had.
  EXPECT_EQ(ended, 3);
  Step();
  EXPECT_EQ(Flying(), 0);
}

TEST_F(CoinFlyTest, TheBalanceGrowsAsEachBatchArrives) {
  ProgressManager::SetCoinsCount(0);
  Fly(50);
  // The fly holds one touch owner while it runs and has to release it at the end, or input would
  // stay blocked.
  EXPECT_THAT(TouchManager::Owners(), testing::SizeIs(1));
  std::vector<int> balances;
  ProgressManager::OnCoinsCountChanged.Subscribe(&listener,
                                                 [&](int coins) { balances.push_back(coins); });
  Run(3);
  EXPECT_THAT(balances, testing::ElementsAre(6, 12, 18, 24, 30, 36, 42, 50));
  EXPECT_EQ(manager->CurrentCoinBar()->object->Find("Count")->Get<Text>()->text, "50");
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(CoinFlyTest, AFlyOfSomethingElsePaysNothing) {
  ProgressManager::SetCoinsCount(10);
  Fly(50, false);
  Step();
  EXPECT_EQ(ui->Find("Coins")->Child(0).name, "FlyingPacket");
  Run(3);
  // The batches are split and reported just as for coins; only the balance and the collected event
  // are left out.
  EXPECT_EQ(arrived, (std::vector<int>{6, 6, 6, 6, 6, 6, 6, 8}));
  EXPECT_EQ(ProgressManager::CoinsCount(), 10);
  EXPECT_EQ(collected, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(CoinFlyTest, AFlySetUpWithNoSpritesStillPaysItAll) {
  CoinAnimationInfo none;
  // With no sprite there is no arrival to pay on, so the whole reward has to be paid without one,
  // and the end still reported once.
  none.animationsCoinsCount = 0;
  ProgressManager::SetCoinsCount(0);
  Fly(20, true, &none);
  Run(2);
  EXPECT_EQ(ProgressManager::CoinsCount(), 20);
  EXPECT_EQ(ended, 1);
}

TEST_F(CoinFlyTest, TheCounterFollowsEveryChangeOfTheBalance) {
  ProgressManager::SetCoinsCount(1234);
  EXPECT_EQ(manager->CurrentCoinBar()->object->Find("Count")->Get<Text>()->text, "1234");
}

TEST_F(CoinFlyTest, TheScreenPointOfTheIconIsWhereTheIconIsDrawn) {
  // A 540 by 960 screen shows the 1080 by 1920 canvas at half size.
  const Ref<CoinBar> bar = manager->CurrentCoinBar();
  const Rect icon = bar->object->Find("Coin")->Get<UiRect>()->ScreenRect();
  const Vec3 aim = bar->CoinScreenPosition();
  EXPECT_TRUE(icon.Contains(Vec2(aim)));
  EXPECT_NEAR(aim.x, icon.Center().x, 0.5f);
  EXPECT_NEAR(aim.y, icon.Center().y, 0.5f);
  // The icon belongs near the top of the 960-pixel screen, above 816, and within its width of 540.
  EXPECT_GT(aim.y, 960 * 0.85f);
  EXPECT_LT(aim.x, 540);

  // A UI fly ends on the icon.
  CoinAnimationInfo one;
  one.animationsCoinsCount = 1;
  CoinAnimationCallbacks callbacks;
  std::vector<Vec2> ends;
  // The sprite still exists when its arrival is reported, so its final position can be read here.
  callbacks.onEndFly = [&](int) { ends.push_back(Vec2(ui->Find("Coins")->Child(0).Position())); };
  manager->StartCoinAnimation({100, 100, 0}, 10, callbacks, true, &one);
  Run(1.5f);
  ASSERT_THAT(ends, testing::SizeIs(1));
  EXPECT_NEAR(ends[0].x, aim.x, 0.5f);
  EXPECT_NEAR(ends[0].y, aim.y, 0.5f);
}

TEST_F(CoinFlyTest, ASecondArrivalRestartsTheBounceFromWhereItIs) {
  const Ref<CoinBar> bar = manager->CurrentCoinBar();
  bar->CoinCollected();
  Run(0.05f);
  const float midway = bar->object->LocalScale().x;
  EXPECT_GT(midway, 1);
  bar->CoinCollected();
  Step();
  // A bounce restarted from scale 1 would drop below the midway value and show as a jump.
  EXPECT_GE(bar->object->LocalScale().x, midway);
  Run(1);
  EXPECT_NEAR(bar->object->LocalScale().x, 1, 1e-4f);
}

TEST_F(CoinFlyTest, TheBarSlidesOutAndBack) {
  const Ref<UiRect> bar = manager->CurrentCoinBar()->object->Get<UiRect>();
  const float shown = bar->AnchoredPosition().x;
  manager->HideCoinBar(true);
  EXPECT_FALSE(manager->IsCoinBarShown());
  // Read with no frame in between: hiding with true moves the bar its 396 units at once, while
  // showing it takes time.
  EXPECT_NEAR(bar->AnchoredPosition().x - shown, 396, 1e-3f);
  manager->ShowCoinBar();
  Run(0.5f);
  EXPECT_NEAR(bar->AnchoredPosition().x, shown, 1e-3f);
}

}  // namespace
}  // namespace toyshelf
