/*
 * Drives the cards that the desktop publisher puts up for ads and platform pages. A test makes a
 * request through `Publisher::Current()`, steps a frame so that the card exists, finds it by its
 * path under the "PublisherCards" root, and then taps it or lets time run. What the player did
 * comes back through the callback into `results`, which keeps growing through a test, so later
 * checks list the earlier outcomes as well.
 */
#include "services/publisher_card_view.h"

#include "engine/core/time.h"
#include "engine/host/desktop_publisher.h"
#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/zavu_ads_manager.h"
#include "shell/input/touch_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The desktop publisher with our cards, as the game scene sets it up.
class PublisherCardViewTest : public AppTest {
 protected:
  // Turns on each kind of ad used below and installs the publisher before the scene objects spawn.
  // The event system has to be there for taps to reach a card.
  PublisherCardViewTest() {
    settings.videosReady = true;
    settings.interstitials = true;
    settings.nativeAds = true;
    settings.banners = true;
    Publisher::Install(std::make_unique<DesktopPublisher>(settings));
    Spawn("name: Events\nEventSystem: {}");
    Spawn("name: Ads\nZavuAdsManager: {}");
    Step();
  }

  // Looks through the roots afresh on each call, so a card that has closed, or a root that is
  // gone, gives an empty reference. The name is a path such as "Card/Window/Close".
  static Ref<SceneObject> Card(const std::string& name) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
      if (root->name == "PublisherCards") return root->Find(name);
    }
    return {};
  }
  // Press and release get a frame each. The position is read once, before the press, as the target
  // may be gone by the end of the tap.
  void Tap(Ref<SceneObject> target) {
    const Vec2 at = target->Get<UiRect>()->ScreenRect().Center();
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }
  // The callback holds `this`, so it must not be called after the fixture is gone.
  Callback<AdEnd> Heard() {
    return [this](AdEnd end) { results.push_back(end.result); };
  }

  DesktopPublisherSettings settings;
  std::vector<AdResult> results;
};

TEST_F(PublisherCardViewTest, VideoCardCountsDownOverThePausedGameAndPays) {
  Publisher::Current().ShowRewarded("shop_mfzs", Heard());
  Step();
  ASSERT_TRUE(Card("Card"));
  EXPECT_EQ(Card("Card/Window/Ribbon/Title")->Get<Text>()->text, "激励视频");
  EXPECT_EQ(Card("Card/Window/Countdown/Seconds")->Get<Text>()->text, "3");
  const double before = Time::Elapsed();
  Run(1.5f);
  // Of 3 seconds 1.5 are left, which the label shows as 2. The next 1.6 bring the total to 3.1,
  // just past the end.
  EXPECT_EQ(Card("Card/Window/Countdown/Seconds")->Get<Text>()->text, "2");
  // Game time stands still under the card, so the countdown cannot be running on `Time::Elapsed`.
  EXPECT_EQ(Time::Elapsed(), before);
  Run(1.6f);
  EXPECT_THAT(results, ElementsAre(AdResult::Success));
  EXPECT_FALSE(Card("Card"));
  Step();
  EXPECT_GT(Time::Elapsed(), before);
}

TEST_F(PublisherCardViewTest, ClosedCardsEndAsThePlayerLeftThem) {
  Publisher::Current().ShowRewarded("shop_mfzs", Heard());
  Step();
  Tap(Card("Card/Window/Close"));
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));
  // Four seconds outlast the countdown of three, so a timer that survived the closing would add a
  // second result here.
  Run(4);
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));

  Publisher::Current().ShowInterstitial("game_win", Heard());
  Step();
  EXPECT_EQ(Card("Card/Window/Ribbon/Title")->Get<Text>()->text, "插屏广告");
  EXPECT_FALSE(Card("Card/Window/Countdown")->IsActive());
  Tap(Card("Card/Window/Close"));
  // Closing an interstitial counts as success, while closing a video before its end counts as
  // failure.
  EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Success));

  Publisher::Current().OpenExitDialog();
  Step();
  EXPECT_EQ(Card("ExitCard/Window/Line")->Get<Text>()->text, "确定要退出游戏吗？");
  Tap(Card("ExitCard/Window/Cancel"));
  EXPECT_FALSE(Device::IsQuitRequested());
  Publisher::Current().OpenExitDialog();
  Step();
  Tap(Card("ExitCard/Window/Quit"));
  EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(PublisherCardViewTest, CardsOverTheWholeGameTakeTapsThroughTheGamesLock) {
  const auto isInputOn = [] { return Scenes::Find<EventSystem>()->IsEnabled(); };
  Token owner;
  // The lock belongs to this token, and the same token has to release it at the end.
  TouchManager::DisableInput(owner);
  // A banner leaves the game as it is.
  Publisher::Current().ShowBanner("banner");
  Step();
  EXPECT_FALSE(isInputOn());

  Publisher::Current().ShowRewarded("shop_mfzs", Heard());
  // This page has no callback, so a single `Failed` is expected whichever of the two cards the
  // first tap closes.
  Publisher::Current().OpenPrivacyPolicy();
  Step();
  EXPECT_TRUE(isInputOn());
  Tap(Card("Card/Window/Close"));
  EXPECT_TRUE(isInputOn()) << "a second card is still up";
  Tap(Card("Card/Window/Close"));
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));
  // The cards only suspend the game's own lock: once the last one closes, it holds again until its
  // owner lifts it.
  EXPECT_FALSE(isInputOn());
  TouchManager::EnableInput(owner);
  EXPECT_TRUE(isInputOn());
}

TEST_F(PublisherCardViewTest, NativeCardFillsItsAreaAndACardTakenAwayLetsTheGameGoOn) {
  Publisher::Current().ShowNative("load_msg", {{54, 96}, {254, 296}}, false);
  Step();
  EXPECT_EQ(Card("Native")->Get<UiRect>()->ScreenRect().min, Vec2(54, 96));
  EXPECT_EQ(Card("Native")->Get<UiRect>()->ScreenRect().max, Vec2(254, 296));
  Publisher::Current().CloseAd("load_msg");
  Step();
  EXPECT_FALSE(Card("Native"));

  Publisher::Current().ShowRewarded("shop_mfzs", Heard());
  Step();
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    if (root->name == "PublisherCards") Destroy(root);
  }
  Step();
  // Nobody closed the card, yet the caller still hears an end and the pause is lifted; otherwise
  // the game would stay frozen.
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));
  const double before = Time::Elapsed();
  Step();
  EXPECT_GT(Time::Elapsed(), before);
  // The next card brings its canvas back.
  Publisher::Current().OpenPrivacyPolicy();
  Step();
  EXPECT_EQ(Card("Card/Window/Ribbon/Title")->Get<Text>()->text, "隐私政策");
}

}  // namespace
}  // namespace toyshelf
