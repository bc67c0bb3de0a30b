/*
 * Checks the widgets that tie buttons and ad places to the platform's ads. Each test builds a
 * small scene from text, sets what the fake publisher answers, lets time run, and reads both the
 * scene and the publisher's lists of shown, closed and reported ads. Readiness is polled by the
 * widgets, so the run times are chosen to fall just before or just after a check. Videos end when
 * the test calls EndVideo, which decides whether a reward is due.
 */
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "services/add_coins_button_for_ads.h"
#include "services/button_ads_available.h"
#include "services/origin_ads_rect.h"
#include "services/skip_button.h"
#include "services/velnor_controller.h"
#include "services/widgets_test.h"
#include "services/zavu_push_item.h"
#include "shell/splash/splash_screen.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdWidgetsTest : public WidgetsTest {
 protected:
  // An event is logged as one string, its name and placement parted by a space, and must match in
  // full to be counted.
  int EventCount(const std::string& event) {
    return static_cast<int>(std::ranges::count(publisher->events, event));
  }
};

TEST_F(AdWidgetsTest, AdsImageKeepsItsButtonHiddenUntilTheVideoIsReady) {
  publisher->isReady = false;
  const Ref<SceneObject> root = Add(R"(
name: Root
children:
  - name: Keys
    active: false
    UiRect: {}
    Image: {}
    Button: {}
  - name: Mark
    UiRect: {}
    AdsImage: {adsButtonType: AD_REWARDED_GET_KEYS, btn: Keys, adsImage: Ad, noAdsGroup: NoAds}
    children:
      - {name: Ad, UiRect: {}}
      - {name: NoAds, UiRect: {}}
)");
  const Ref<SceneObject> keys = root->Find("Keys");
  // The first frame passes while Keys is still inactive, so the widget meets a button it cannot
  // check yet and has to ask again later.
  Step();
  keys->SetActive(true);
  // A button that cannot be checked is asked about again every half second.
  Run(0.4f);
  EXPECT_FALSE(IsSeen(keys));
  EXPECT_TRUE(root->Find("Mark/NoAds")->IsActive());
  publisher->isReady = true;
  // 0.4 s and 0.2 s together pass the half-second mark, so the next check has come and finds the
  // video ready.
  Run(0.2f);
  EXPECT_TRUE(IsSeen(keys));
  EXPECT_TRUE(keys->Get<Button>()->IsInteractable());
  EXPECT_FALSE(root->Find("Mark/NoAds")->IsActive());
  EXPECT_TRUE(root->Find("Mark/Ad")->IsActive());
  publisher->isReady = false;
  // Long enough for several more checks. The button stays though the video is gone, and its
  // showing has been reported once.
  Run(2);
  EXPECT_EQ(EventCount("onVideoShow qolv_AD_gold_mfzs"), 1);
  EXPECT_TRUE(IsSeen(keys));
}

TEST_F(AdWidgetsTest, AdsImageAsksAgainAsAVideoClosesAndWearsTheMarkOnlyAsThePlatformSays) {
  publisher->isReady = false;
  *SplashScreen::IsAudioShowAds = false;
  const Ref<SceneObject> root = Add(R"(
name: Root
children:
  - {name: Keys, UiRect: {}, Image: {}, Button: {}}
  - name: Mark
    UiRect: {}
    AdsImage: {adsButtonType: AD_REWARDED_X3, btn: Keys, adsImage: Ad, checkDelay: 5}
    children: [{name: Ad, UiRect: {}}]
)");
  const Ref<SceneObject> keys = root->Find("Keys");
  Step();
  publisher->isReady = true;
  // With checkDelay at 5 the next timed check is still far off, so a ready video alone changes
  // nothing yet. The closing of another video is what prompts the check below.
  Run(1);
  EXPECT_FALSE(IsSeen(keys));
  VelnorController::OnRewardClose(true);
  EXPECT_TRUE(IsSeen(keys));
  // IsAudioShowAds was set to false above, so the mark stays off even though the button is now
  // usable.
  EXPECT_FALSE(root->Find("Mark/Ad")->IsActiveSelf());
  EXPECT_EQ(EventCount("onVideoShow qolv_AD_double_mfzs"), 1);
}

TEST_F(AdWidgetsTest, ButtonAdsAvailableTurnsUsableWithinTwoSecondsOfTheVideoAndStaysSo) {
  publisher->isReady = false;
  const Ref<SceneObject> root = Add(R"(
name: Row
UiRect: {}
LayoutElement: {}
children:
  - name: Watch
    UiRect: {}
    Image: {}
    Button: {}
    ButtonAdsAvailable: {place: home_mfzs, connectInteractableRoot: ..}
)");
  const Ref<SceneObject> watch = root->Find("Watch");
  Run(1);
  EXPECT_FALSE(IsSeen(watch));
  EXPECT_FALSE(watch->Get<Button>()->IsInteractable());
  // connectInteractableRoot names the parent, so the whole row follows the button: while no video
  // is ready it takes no pointer and gives up its place in the layout.
  EXPECT_FALSE(UiSurroundings::Of(*root).blocksPointer);
  EXPECT_TRUE(root->Get<LayoutElement>()->ignoreLayout);
  publisher->isReady = true;
  // Slightly over two seconds, so that a check on a two-second period has surely come round.
  Run(2.05f);
  EXPECT_TRUE(IsSeen(watch));
  EXPECT_TRUE(watch->Get<Button>()->IsInteractable());
  EXPECT_EQ(UiSurroundings::Of(*root).alpha, 1);
  EXPECT_FALSE(root->Get<LayoutElement>()->ignoreLayout);
  publisher->isReady = false;
  // Time for further checks with no video ready: once usable, the button is not taken back, and
  // the event is not sent again.
  Run(4);
  EXPECT_TRUE(watch->Get<ButtonAdsAvailable>()->Interactable());
  EXPECT_EQ(EventCount("onVideoShow qolv_AD_home_mfzs"), 1);
}

TEST_F(AdWidgetsTest, RewardedButtonPaysOnlyForAWatchedVideoOnEveryChannel) {
  struct Case {
    const char* channel;
    bool isReady;
    std::optional<AdResult> end;  ///< How the video ends, when one plays.
    bool isPaid;
  };
  // On vivo, oppo and ad4399 a payment needs a video that ends in Success; with none ready,
  // nothing plays and nothing is paid. On sucai and common the tap pays at once, without a video.
  const Case cases[] = {
      {"vivo", true, AdResult::Success, true},   {"vivo", true, AdResult::Failed, false},
      {"vivo", false, std::nullopt, false},      {"oppo", true, AdResult::Success, true},
      {"oppo", true, AdResult::NotReady, false}, {"oppo", false, std::nullopt, false},
      {"ad4399", true, AdResult::Success, true}, {"ad4399", true, AdResult::Failed, false},
      {"ad4399", false, std::nullopt, false},    {"sucai", false, std::nullopt, true},
      {"common", false, std::nullopt, true},
  };
  for (const Case& road : cases) {
    SCOPED_TRACE(fmt::format("{} ready {}", road.channel, road.isReady));
    RelaunchWidgets();
    // Channel and readiness are set after the relaunch and before Add, so the button starts its
    // life under them.
    publisher->channel = road.channel;
    publisher->isReady = road.isReady;
    const Ref<SceneObject> button = Add(R"(
name: Coins
UiRect: {sizeDelta: [300, 150]}
Image: {}
Button: {}
AddCoinsButtonForAds: {button: ., addCoinsCount: 25, adsPlacement: gift_mfzs}
)");
    std::vector<int> paid;
    button->Get<AddCoinsButtonForAds>()->OnSuccess.Subscribe(
        &listener, [&](int coins) { paid.push_back(coins); });
    Step();
    Tap(button);
    // Tells a free payment from one earned by a video: where the case gives no ending, no video
    // may have been asked for.
    EXPECT_EQ(publisher->videos.size(), road.end ? 1u : 0u);
    if (road.end) publisher->EndVideo(*road.end);
    Run(1);
    // Comparing the whole list also catches a reward paid twice.
    EXPECT_EQ(paid, road.isPaid ? std::vector<int>{25} : std::vector<int>{});
  }
}

TEST_F(AdWidgetsTest, SquareAdHostTakesTheShorterSideRoundedToEven) {
  // The shorter sides are 200, 200.5 and 90. The middle case shows the rounding, as 200.5 comes
  // down to the even 200.
  for (const auto& [size, side] : {std::pair{Vec2(301, 200), 200.0f},
                                   {Vec2(200.5f, 300), 200.0f},
                                   {Vec2(90, 121.5f), 90.0f}}) {
    SCOPED_TRACE(size.x);
    const Ref<SceneObject> host = Add(R"(
name: Host
UiRect: {}
OriginAdsRect: {realTrans: Ad}
children:
  - {name: Ad, UiRect: {}}
)");
    host->Get<UiRect>()->SetSizeDelta(size);
    host->Get<OriginAdsRect>()->ShowAds();
    EXPECT_EQ(host->Find("Ad")->Get<UiRect>()->Size(), Vec2(side));
    EXPECT_EQ(publisher->shown.back(), "load_msg");
    // Emptied so that the check below sees just the closing caused by switching the host off.
    publisher->closed.clear();
    host->SetActive(false);
    EXPECT_THAT(publisher->closed, ElementsAre("load_msg"));
    Destroy(host);
  }
}

TEST_F(AdWidgetsTest, PopUpsHideThePushItemThatWasShownLastAndBringItBack) {
  const Ref<ZavuPushItem> item = Add(R"(
name: Push
UiRect: {}
ZavuPushItem: {content: .}
)")
                                     ->Get<ZavuPushItem>();
  // Nothing has been shown yet, so there is no current item and the platform must not be asked to
  // close one.
  ZavuPushItem::HideCurrentZavuPushItem();
  EXPECT_THAT(publisher->closed, IsEmpty());
  item->Show();
  // A second Show on an item already up is ignored, hence the single entry below.
  item->Show();
  EXPECT_THAT(publisher->shown, ElementsAre("mini_video"));
  ZavuPushItem::HideCurrentZavuPushItem();
  EXPECT_FALSE(item->IsShowing());
  // Hiding kept the item as the current one, so it can come back, and the platform is asked for
  // its ad afresh.
  ZavuPushItem::ShowCurrentZavuPushItem();
  EXPECT_TRUE(item->IsShowing());
  EXPECT_THAT(publisher->shown, ElementsAre("mini_video", "mini_video"));
  item->Close();
  // Close, unlike the hiding above, gives up the place of current item, so this brings nothing
  // back. The two closings listed below are one from the hide and one from Close.
  ZavuPushItem::ShowCurrentZavuPushItem();
  EXPECT_FALSE(item->IsShowing());
  EXPECT_THAT(publisher->closed, ElementsAre("mini_video", "mini_video"));
}

TEST_F(AdWidgetsTest, SkipButtonSlidesInUsableOnlyOnceItStandsAndSkipsForAVideo) {
  const Ref<SceneObject> skip = Add(R"(
name: Skip
UiRect: {anchoredPosition: [600, 0], sizeDelta: [200, 150]}
Image: {}
Button: {}
SkipButton: {button: ., rectTransform: ., xOffset: -300, showAnimationInfo: {duration: 0.5}}
)");
  int presses = 0;
  SkipButton::OnPress.Subscribe(&listener, [&] { ++presses; });
  const Ref<SkipButton> button = skip->Get<SkipButton>();
  button->Show();
  // Halfway through the 0.5 s slide. The button is disabled until it stands still, so a tap on the
  // move cannot start a video.
  Run(0.25f);
  EXPECT_FALSE(skip->Get<Button>()->IsEnabled());
  Run(0.3f);
  // The offset is added to the starting place: 600 - 300 = 300.
  EXPECT_EQ(skip->Get<UiRect>()->AnchoredPosition().x, 300);
  Tap(skip);
  publisher->EndVideo(AdResult::Success);
  EXPECT_EQ(presses, 1);
  EXPECT_THAT(publisher->shown, ElementsAre("ad_rewarded_skip"));

  // With true the button is back at x = 600 within this call, with no time run. The object itself
  // stays active, so being hidden is a matter of position.
  button->Hide(true);
  EXPECT_TRUE(button->IsHided());
  EXPECT_EQ(skip->Get<UiRect>()->AnchoredPosition().x, 600);
  EXPECT_TRUE(skip->IsActive());
}

}  // namespace
}  // namespace toyshelf
