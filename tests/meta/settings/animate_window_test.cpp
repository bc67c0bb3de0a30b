/*
 * Opens the animation offer in its paid or free form and checks when its button can be pressed,
 * that coins are taken once and that a decline is reported. The price is fixed at 30, and the
 * balances in the paid test are chosen around it.
 */
#include "meta/settings/animate_window.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/home/meta_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

class AnimateWindowTest : public MetaTest {
 protected:
  Ref<SceneObject> Open(bool isPaid, bool isRewarded) {
    auto info = std::make_shared<AnimateWindowInfo>();
    info->isPaid = isPaid;
    info->isRewarded = isRewarded;
    info->price = 30;
    windows->ShowWindow(WindowType::AnimateScreen, info);
    Run(1.5f);
    return Window("AnimateScreen");
  }
  static bool IsUsable(const Ref<SceneObject>& button) {
    return button->Get<Button>()->isInteractable;
  }
};

TEST_F(AnimateWindowTest, APaidOfferWaitsForThePriceAndIsBoughtOnce) {
  ProgressManager::SetCoinsCount(29);
  const Ref<SceneObject> window = Open(true, false);
  const Ref<SceneObject> paid = window->Find("Panel/Body/Paid");
  EXPECT_TRUE(windows->IsCoinBarShown());
  EXPECT_FALSE(IsUsable(paid));
  EXPECT_EQ(window->Find("Panel/Body/Paid/Content/Label")->Get<Text>()->text, "30");

  // The open window has to follow the balance by itself: 29 was one coin short, and 30 unlocks the
  // button without reopening.
  ProgressManager::SetCoinsCount(30);
  EXPECT_TRUE(IsUsable(paid)) << "coins that come in while it is open";
  Tap(paid);
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  // 60 coins would pay for two more, so an unchanged balance can only mean that the offer is used
  // up.
  ProgressManager::SetCoinsCount(60);
  Tap(paid);
  EXPECT_EQ(ProgressManager::CoinsCount(), 60) << "bought already";
}

TEST_F(AnimateWindowTest, AFreeOfferHasNoCoinsButtonAndDeclineIsTold) {
  int declined = 0;
  AnimateWindow::OnAnimationDeclined.Subscribe(&listener, [&] { ++declined; });
  const Ref<SceneObject> window = Open(false, false);
  Step();
  // Find also returns inactive objects, so an empty result means the button is gone from the
  // window, not just switched off.
  EXPECT_FALSE(window->Find("Panel/Body/AddCoins"));
  const Ref<SceneObject> free = window->Find("Panel/Body/Free");
  EXPECT_TRUE(IsUsable(free));
  Tap(free);
  EXPECT_FALSE(IsUsable(free));
  Tap(window->Find("Decline"));
  EXPECT_EQ(declined, 1);
}

}  // namespace
}  // namespace toyshelf
