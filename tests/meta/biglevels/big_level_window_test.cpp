#include "meta/biglevels/big_level_window.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/big_level_icon_ui.h"
#include "meta/biglevels/big_level_progress_bar.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/home/meta_test.h"
#include "meta/ranks/rank_manager.h"
#include "services/velnor_controller.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

// The screen on its own, shown with the authored big levels and told by hand what the
// controller would tell it.
class BigLevelWindowTest : public MetaTest {
 protected:
  void Show(int coins, int rank) {
    ProgressManager::SetCoinsCount(coins);
    RankManager::SetRankIndex(rank);
    auto info = std::make_shared<BigLevelWindowInfo>();
    info->bigLevelsSettings = BigLevelsList::Instance()->BigLevelsSettings();
    info->isWithComingSoon = true;
    windows->ShowWindow(WindowType::BigLevelScreen, info);
    Run(1);
    screen = Window("BigLevelScreen");
  }

  /// Price, packets held, coming-soon slot, rank gate, animate button allowed, progress.
  void Report(int price, bool isHeld, bool isComingSoon, int rankIndexForOpen, bool canAnimate,
              bool hasProgress) {
    BigLevelController::OnBigLevelOnScreenUpdated(price, isHeld, isComingSoon, rankIndexForOpen,
                                                  canAnimate, hasProgress);
    Run(0.6f);
  }

  bool IsShown(const std::string& path) const {
    const Ref<SceneObject> part = screen->Find("Safe/" + path);
    return part->Get<BaseAnimation>()->IsShow() && part->LocalScale().x > 0.9f;
  }
  bool IsTappable(const std::string& button) const {
    return screen->Find("Safe/" + button)->Get<Button>()->IsInteractable();
  }

  Ref<SceneObject> screen;
};

TEST_F(BigLevelWindowTest, ALockedBigLevelNamesItsRankAndOffersNothing) {
  Show(400, 0);
  Report(60, false, false, 2, false, false);
  EXPECT_TRUE(IsShown("Bottom/Locked"));
  const std::string rank =
      VelnorController::GetLocalizedString(RankManager::RankByIndex(2).rankName);
  EXPECT_EQ(screen->Find("Safe/Bottom/Locked/Message")->Get<Text>()->text,
            "升到" + rank + "即可解锁");
  for (const char* part : {"Bottom/Buy", "Bottom/Open", "Bottom/Animate", "Inspect"}) {
    EXPECT_FALSE(IsShown(part)) << part;
  }
  // Its icon carries the lock, the open one the alert for an affordable packet.
  const Ref<BigLevelProgressBar> strip = screen->Find("Safe/Strip/Bar")->Get<BigLevelProgressBar>();
  EXPECT_TRUE(strip->GetIconByIndex(1)->IsLockShown());
  EXPECT_TRUE(strip->GetIconByIndex(0)->IsNotificationShown());
  EXPECT_FALSE(strip->GetIconByIndex(0)->IsLockShown());
  // Back on an open big level the buttons return and the lock goes.
  Report(50, false, false, -1, false, false);
  EXPECT_FALSE(IsShown("Bottom/Locked"));
  EXPECT_TRUE(IsShown("Bottom/Buy"));
}

TEST_F(BigLevelWindowTest, TheComingSoonSlotCountsCoinsAndLeavingItRestoresTheButtons) {
  Show(400, 0);
  Report(50, true, false, -1, false, false);
  Report(50, true, true, -1, false, false);
  EXPECT_EQ(screen->Find("Safe/Bottom/ComingSoon/Card/Coins/Count")->Get<Text>()->text, "400/1000");
  EXPECT_FALSE(IsTappable("Bottom/Buy"));
  EXPECT_FALSE(IsTappable("Bottom/Open/Button"));
  EXPECT_FALSE(IsShown("Bottom/Buy"));
  Report(50, true, false, -1, false, false);
  EXPECT_TRUE(IsTappable("Bottom/Buy"));
  EXPECT_TRUE(IsTappable("Bottom/Open/Button"));
  EXPECT_TRUE(IsShown("Bottom/Open"));
}

TEST_F(BigLevelWindowTest, AFinishedBigLevelOffersItsAnimationAndAnEmptyOneCentresTheOpenButton) {
  Show(400, 0);
  const Ref<UiRect> open = screen->Find("Safe/Bottom/Open")->Get<UiRect>();
  const Ref<UiRect> buy = screen->Find("Safe/Bottom/Buy")->Get<UiRect>();
  const float openX = open->AnchoredPosition().x;
  // Every part built, the animation still locked: the video button in place of buying.
  Report(-1, false, false, -1, true, true);
  EXPECT_TRUE(IsShown("Bottom/Animate"));
  EXPECT_FALSE(IsShown("Bottom/Buy"));
  EXPECT_TRUE(IsShown("Inspect"));
  EXPECT_FLOAT_EQ(open->AnchoredPosition().x, 0);
  // Something to buy but nothing held: the buy button stands in the middle.
  Report(50, false, false, -1, false, false);
  EXPECT_FALSE(IsShown("Bottom/Animate"));
  EXPECT_FLOAT_EQ(buy->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(open->AnchoredPosition().x, openX);
}

TEST_F(BigLevelWindowTest, APriceEqualToTheBalanceCanBePaid) {
  const struct {
    int coins;
    bool isAvailable;
  } cases[] = {{50, true}, {49, false}, {51, true}};
  for (const auto& c : cases) {
    Show(c.coins, 0);
    Report(50, false, false, -1, false, false);
    EXPECT_EQ(IsTappable("Bottom/Buy"), c.isAvailable) << c.coins;
    windows->Hide(WindowType::BigLevelScreen);
    Run(1);
  }
}

}  // namespace
}  // namespace toyshelf
