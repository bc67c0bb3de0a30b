/*
 * Drives the desktop publisher through a scripted view in place of drawn cards. The publisher asks
 * the view to show or close cards, the view records them in the fixture's map, and the tests
 * answer as the player by calling the stored callbacks. Results of ads gather in one list, and
 * whether the game is paused is read from the time that passes in a step. Settings come from the
 * shipped file, from changes made to them in a test, or from a file written to the temporary
 * folder.
 */
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/desktop_publisher.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// Plays the part of the drawn cards: remembers what is up and closes cards as a player would.
struct ScriptedView final : PublisherCardView {
  struct Shown {
    PublisherCard card;
    Callback<bool> onClosed;
  };
  // The map belongs to the fixture, because the view itself is handed over to the publisher and
  // the tests still need to see the cards.
  std::map<int, Shown>* up;

  explicit ScriptedView(std::map<int, Shown>* up) : up(up) {}
  void Show(int id, const PublisherCard& card, Callback<bool> onClosed) override {
    (*up)[id] = {card, std::move(onClosed)};
  }
  void Close(int id) override { up->erase(id); }
};

class DesktopPublisherTest : public AppTest {
 protected:
  DesktopPublisher& Make(DesktopPublisherSettings settings) {
    auto made = std::make_unique<DesktopPublisher>(std::move(settings),
                                                   std::make_unique<ScriptedView>(&up));
    // The plain pointer has to be taken before the move, which gives the ownership away.
    publisher = made.get();
    Publisher::Install(std::move(made));
    return *publisher;
  }
  DesktopPublisher& MakeShipped() { return Make(DesktopPublisherSettings::Shipped()); }

  /// What a player does to the card on top.
  void PlayerCloses(bool isConfirmed = false) {
    ASSERT_FALSE(up.empty());
    // The map is sorted by id, so the last entry is the card with the highest one, taken as the
    // top card.
    const auto shown = up.rbegin();
    // Copied because erasing the entry destroys the original. The card is erased before the call
    // so that the publisher's response finds it already closed.
    const Callback<bool> onClosed = shown->second.onClosed;
    up.erase(shown->first);
    onClosed(isConfirmed);
  }

  // A pause shows only in the delta of a following frame, so each call moves the app on by one
  // step, which counts toward a running video.
  bool IsGamePaused() {
    Step();
    return Time::Delta() == 0;
  }

  Callback<AdEnd> Record() {
    return [this](AdEnd end) { ends.push_back(end.result); };
  }

  std::map<int, ScriptedView::Shown> up;
  DesktopPublisher* publisher = nullptr;
  std::vector<AdResult> ends;
};

TEST_F(DesktopPublisherTest, ShipsWithVideosOnlyOnTheDesktopChannel) {
  // This is the publisher the app started with, before a test installs its own.
  Publisher& shipped = Publisher::Current();
  EXPECT_EQ(shipped.Channel(), "desktop");
  EXPECT_TRUE(shipped.IsRewardedReady("shop_mfzs"));
  EXPECT_FALSE(shipped.IsInterstitialAllowed("game_win", 10));
  EXPECT_EQ(shipped.ConfigurationValue("zdcp"), "600");
  EXPECT_EQ(shipped.CustomSwitch("vlogo"), "1");
  EXPECT_FALSE(shipped.HasExitDialog());

  MakeShipped();
  publisher->ShowBanner("banner");
  publisher->ShowNative("load_msg", {{0, 0}, {200, 200}}, false);
  // With interstitials off the caller still gets an answer at once, NotReady. The banner and the
  // native ad are dropped without one, as they take no callback.
  publisher->ShowInterstitial("game_win", Record());
  EXPECT_TRUE(up.empty());
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::NotReady));
}

TEST_F(DesktopPublisherTest, BrokenShippedFileIsLoggedAndLeavesEverythingOff) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "broken_publisher";
  std::filesystem::create_directories(folder);
  // The fault is on the second line, and the error must name it. The valid channel on the first
  // line is not kept either: the file counts as a whole or not at all.
  std::ofstream(folder / "publisher.yaml") << "channel: desktop\nvideosReady: maybe\n";
  // Placed first so that this file is found ahead of the shipped one. The relaunch is needed for
  // the new folder list to take effect.
  setup.assetFolders.insert(setup.assetFolders.begin(), folder);
  Relaunch();
  std::vector<std::string> errors;
  const LogListener errorLog([&](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  });
  EXPECT_FALSE(Publisher::Current().IsRewardedReady("shop_mfzs"));
  EXPECT_EQ(Publisher::Current().Channel(), "");
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("publisher.yaml:2")));
}

TEST_F(DesktopPublisherTest, RewardedVideoPaysAfterThreeSecondsOfPause) {
  MakeShipped().ShowRewarded("double_mfzs", Record());
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up.begin()->second.card.kind, PublisherCard::Kind::Rewarded);
  EXPECT_EQ(up.begin()->second.card.seconds, 3);
  EXPECT_TRUE(IsGamePaused());

  // With the step taken by the pause check this makes about 2.92 seconds, just short of 3, and the
  // next run goes past it. The countdown has to use unscaled time, since the game's own time
  // stands still meanwhile.
  Run(2.9f);
  EXPECT_TRUE(ends.empty());
  Run(0.2f);
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::Success));
  EXPECT_TRUE(up.empty());
  EXPECT_FALSE(IsGamePaused());
}

TEST_F(DesktopPublisherTest, RewardedVideoClosedEarlyFailsAndPaysNothingLater) {
  MakeShipped().ShowRewarded("double_mfzs", Record());
  Run(1);
  PlayerCloses();
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::Failed));
  EXPECT_FALSE(IsGamePaused());
  // Runs past the moment when the video would have paid, to show that no second result follows.
  Run(3);
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::Failed));
}

TEST_F(DesktopPublisherTest, NoVideoMeansNotReadyAtOnce) {
  DesktopPublisherSettings settings = DesktopPublisherSettings::Shipped();
  settings.videosReady = false;
  Make(settings).ShowRewarded("double_mfzs", Record());
  EXPECT_FALSE(publisher->IsRewardedReady("double_mfzs"));
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::NotReady));
  EXPECT_TRUE(up.empty());
  EXPECT_FALSE(IsGamePaused());
}

TEST_F(DesktopPublisherTest, GameStaysPausedUntilTheLastCoveringCardGoes) {
  DesktopPublisherSettings settings = DesktopPublisherSettings::Shipped();
  settings.interstitials = settings.banners = true;
  Make(settings).ShowBanner("banner");
  EXPECT_FALSE(IsGamePaused());
  publisher->ShowInterstitial("game_win", Record());
  publisher->OpenPrivacyPolicy();
  EXPECT_EQ(up.size(), 3u);
  // Closes the privacy policy, the last card opened. The interstitial below it still holds the
  // pause until the next close, while the banner never causes one.
  PlayerCloses();
  EXPECT_TRUE(IsGamePaused());
  PlayerCloses();
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::Success));
  EXPECT_FALSE(IsGamePaused());

  publisher->CloseAd("banner");
  EXPECT_TRUE(up.empty());
}

TEST_F(DesktopPublisherTest, OneCardOfAKindAndNameAtATime) {
  DesktopPublisherSettings settings = DesktopPublisherSettings::Shipped();
  settings.nativeAds = true;
  Make(settings).ShowNative("mini_video", {{0, 0}, {100, 50}}, true);
  publisher->ShowNative("mini_video", {{0, 0}, {100, 50}}, true);
  publisher->ShowRewarded("gift_mfzs", Record());
  // The second request for a video already up ends as NotReady and leaves the first card alone.
  // The repeated native ad above adds no card either, so two remain.
  publisher->ShowRewarded("gift_mfzs", Record());
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up.begin()->second.card.area->Size(), Vec2(100, 50));
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::NotReady));
}

TEST_F(DesktopPublisherTest, FileTurnsOnWhatItNamesOverTheShippedSettings) {
  const auto file = std::filesystem::path(testing::TempDir()) / "publisher.yaml";
  std::ofstream(file) << "channel: oppo\ninterstitials: true\nplatform: {Email: a@b.cn}\n";
  const DesktopPublisherSettings settings = DesktopPublisherSettings::FromFile(file);
  EXPECT_EQ(settings.channel, "oppo");
  EXPECT_TRUE(settings.interstitials);
  // The file does not mention this one, so the shipped value stays.
  EXPECT_TRUE(settings.videosReady);
  EXPECT_EQ(Make(settings).PlatformValue("Email"), "a@b.cn");
  EXPECT_TRUE(publisher->IsInterstitialAllowed("game_win", 1));

  // Opening the file again empties it, and the temporary stream closes at the end of the
  // statement, so the text is on disk before it is read. An unknown key is an error, reported with
  // its line.
  std::ofstream(file) << "channel: oppo\nvideos: true\n";
  EXPECT_THAT([&] { DesktopPublisherSettings::FromFile(file); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("publisher.yaml:2")));
  EXPECT_THROW(DesktopPublisherSettings::FromFile(file.string() + ".missing"), AssetError);
}

TEST_F(DesktopPublisherTest, CardsUpBeforeTheViewShowInIt) {
  auto made = std::make_unique<DesktopPublisher>(DesktopPublisherSettings::Shipped());
  // There is no view yet, so the publisher has to remember the card and its callback until SetView
  // passes them on.
  made->ShowRewarded("fast_mfzs", Record());
  made->SetView(std::make_unique<ScriptedView>(&up));
  ASSERT_EQ(up.size(), 1u);
  PlayerCloses();
  EXPECT_THAT(ends, testing::ElementsAre(AdResult::Failed));
}

TEST_F(DesktopPublisherTest, ExitDialogQuitsOnlyWhenConfirmed) {
  DesktopPublisherSettings settings = DesktopPublisherSettings::Shipped();
  settings.exitDialog = true;
  Make(settings).OpenExitDialog();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up.begin()->second.card.kind, PublisherCard::Kind::ExitDialog);
  // The answer is no: the dialog goes, and the next frame has time passing again.
  PlayerCloses(false);
  EXPECT_FALSE(IsGamePaused());
}

}  // namespace
}  // namespace toyshelf
