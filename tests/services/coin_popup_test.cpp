/*
 * Checks the popup that offers coins for a video at set intervals. A timer brings it up at the end
 * of a period if a video is ready; the buttons follow after a delay, and a watched video pays 20
 * coins and closes it. While it is up, its timer stops and the push item on screen is hidden until
 * it closes.
 */
#include "services/add_coin_ads_window.h"
#include "services/widgets_test.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CoinPopupTest : public WidgetsTest {
 protected:
  CoinPopupTest() { Open(); }

  void Open() {
    // Set before the popup is added, so that its first period already lasts 10 seconds.
    ZavuAdsManager::zdcpTime = 10;
    popup = Add("use: services/coin_popup");
    window = popup->Get<AddCoinAdsWindow>();
  }
  Ref<SceneObject> Watch() { return popup->Find("Window/Watch"); }

  Ref<SceneObject> popup;
  Ref<AddCoinAdsWindow> window;
};

TEST_F(CoinPopupTest, ComesUpOnlyWhenItsVideoIsReadyAsThePeriodEnds) {
  publisher->isReady = false;
  Run(10.1f);
  // The video becomes ready just after the first period ended without one. The popup does not
  // catch up but waits for the next end: 19.8 s is too early, 20.1 s is past it.
  publisher->isReady = true;
  EXPECT_FALSE(window->IsShowing());
  Run(9.7f);
  EXPECT_FALSE(window->IsShowing());
  Run(0.3f);
  EXPECT_TRUE(window->IsShowing());
  EXPECT_TRUE(IsSeen(popup));
}

TEST_F(CoinPopupTest, ShowsItsButtonsLateAndStaysUpAfterAFailedVideo) {
  const Ref<ZavuPushItem> push =
      Add("name: Push\nUiRect: {}\nZavuPushItem: {content: .}")->Get<ZavuPushItem>();
  push->Show();
  publisher->isInterstitialAllowed = true;
  // Called directly, so neither the timer nor a ready video is needed here.
  window->Show();
  EXPECT_FALSE(push->IsShowing());
  EXPECT_FALSE(Watch()->IsActive());
  EXPECT_FALSE(popup->Find("Window/Close")->IsActive());
  // At 1.3 s the interstitial has been asked for but the buttons are still off; at 1.55 s both are
  // on.
  Run(1.3f);
  EXPECT_THAT(publisher->shown, ElementsAre("mini_video", "activity_win"));
  EXPECT_FALSE(Watch()->IsActive());
  Run(0.25f);
  EXPECT_TRUE(Watch()->IsActive());
  EXPECT_TRUE(popup->Find("Window/Close")->IsActive());

  // The video is asked of the platform itself, without the front end's events.
  Tap(Watch());
  EXPECT_EQ(publisher->shown.back(), "shop_mfzs");
  EXPECT_THAT(publisher->events, IsEmpty());
  publisher->EndVideo(AdResult::Failed);
  EXPECT_TRUE(window->IsShowing());
  const int coins = ProgressManager::CoinsCount();
  Tap(Watch());
  publisher->EndVideo(AdResult::Success);
  EXPECT_EQ(ProgressManager::CoinsCount(), coins + 20);
  EXPECT_FALSE(window->IsShowing());
  EXPECT_FALSE(IsSeen(popup));
  EXPECT_TRUE(push->IsShowing());
}

TEST_F(CoinPopupTest, ItsTimerStandsStillWhileItIsUp) {
  Run(10.1f);
  ASSERT_TRUE(window->IsShowing());
  // Three periods' worth of time. After closing, 9.7 s is still too short and 10.1 s is enough, so
  // none of these 30 seconds counted.
  Run(30);
  Tap(popup->Find("Window/Close"));
  EXPECT_FALSE(window->IsShowing());
  Run(9.7f);
  EXPECT_FALSE(window->IsShowing());
  Run(0.4f);
  EXPECT_TRUE(window->IsShowing());
}

}  // namespace
}  // namespace toyshelf
