/*
 * Checks the start of the game by the clock: the wait, the bar, the load of the game scene
 * beneath, and the fade. Launch opens the start scene and notes when the fade starts and ends, and
 * the tests then step frames and compare those times. Changes to the splash's authored fields
 * belong between Launch and the first step. Further tests cover who holds touch input meanwhile,
 * when the log is on, and how often the platform is asked about the ad mark.
 */
#include "shell/splash/splash_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "services/services_test.h"
#include "shell/input/tap_controller.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

/// The game launched as a player starts it, on the start scene, with what happens noted by time.
class SplashScreenTest : public ServicesTest {
 protected:
  // The splash is found anew at each launch, and its two events are subscribed to before the first
  // frame so that neither can be missed.
  void Launch() {
    app->Open(Scenes::NameAt(0));
    splash = Scenes::Find<SplashScreen>();
    SplashScreen::OnSplashEndLoading.Subscribe(&listener, [this] { fadeStart = Now(); });
    SplashScreen::OnGameSceneLoad.Subscribe(&listener, [this] { fadeEnd = Now(); });
  }
  /// Sets one of the splash's authored times before it starts.
  void Author(const char* field, float value) { *Fields::Of(*splash).Find<float>(field) = value; }

  /// Steps until the game scene has loaded, and gives the time it did.
  float StepUntilLoaded() {
    while (Scenes::Loaded().size() < 2 && Now() < 10) Step();
    // Waiting stops at 10 seconds even if nothing has loaded, so callers hold the time against a
    // limit of their own.
    return Now();
  }
  static float Now() { return static_cast<float>(Time::Elapsed()); }
  float Bar() const {
    return splash->object->Find("SplashCanvas/Bar/Fill")->Get<Image>()->fillAmount;
  }

  Ref<SplashScreen> splash;
  // Empty until the event is heard, which tells a fade that has not started from one that started
  // at 0.
  std::optional<float> fadeStart;
  std::optional<float> fadeEnd;
};

TEST_F(SplashScreenTest, LoadsTheGameSceneBeneathAndFadesOnceTheBarIsFull) {
  Launch();
  EXPECT_FALSE(Store::HasKey(SplashScreen::IS_FIRST_LOADING));
  // The load starts after the second of waiting, and its templates take some frames.
  const float loaded = StepUntilLoaded();
  EXPECT_GT(loaded, 1);
  ASSERT_LT(loaded, 2.5f) << "the load outran the bar";
  // Brings the clock to 2.8, just before the bar is due to be full at 3; the assertion above keeps
  // the span positive.
  Run(2.8f - loaded);
  EXPECT_GT(Bar(), 0.5f);
  EXPECT_FALSE(fadeStart);
  Run(2.5f);

  // The bar takes its two seconds after the one of waiting, then the fade its half.
  ASSERT_TRUE(fadeStart && fadeEnd);
  EXPECT_NEAR(*fadeStart, 3, 2 * kFrame);
  EXPECT_NEAR(*fadeEnd, 3.5f, 2 * kFrame);
  EXPECT_FLOAT_EQ(Bar(), SplashScreen::kFullBar);
  // The default of -1 tells a mark saved as 0 from one that was never saved.
  EXPECT_EQ(Store::GetInt(SplashScreen::IS_FIRST_LOADING, -1), 0);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Start", "Main"));
  EXPECT_EQ(Scenes::Active(), "Main");
  EXPECT_FALSE(splash->object->Find("SplashCanvas")->Get<Canvas>()->IsEnabled());
  EXPECT_FALSE(splash->object->Find("EventSystem"));
  EXPECT_THAT(publisher->events, ElementsAre("app_loading_show ", "app_home_show "));
}

TEST_F(SplashScreenTest, ALoadSlowerThanTheBarFadesAsSoonAsItIsDone) {
  Launch();
  // With no time to fill, the bar is full at once, and only the load holds the fade back.
  Author("minLoadTime", 0);
  const float loaded = StepUntilLoaded();
  EXPECT_FLOAT_EQ(Bar(), SplashScreen::kFullBar);
  EXPECT_FALSE(fadeStart);
  // The splash sees the load done in the next frame, and goes on in the one after.
  Step(2);
  ASSERT_TRUE(fadeStart);
  // Half a frame of tolerance pins the start to exactly the second frame after the load.
  EXPECT_NEAR(*fadeStart, loaded + 2 * kFrame, kFrame / 2);
}

TEST_F(SplashScreenTest, ASplashThatWaitsForTheAdsKitLoadsAsSoonAsItIsReady) {
  Launch();
  *Fields::Of(*splash).Find<bool>("isNeedLoadSceneAfterVelnor") = true;
  EXPECT_LT(StepUntilLoaded(), 2.5f);
  Run(2.5f);
  EXPECT_TRUE(fadeEnd);
  EXPECT_EQ(Scenes::Active(), "Main");
}

TEST_F(SplashScreenTest, ALaterLaunchKeepsTheFirstLaunchMark) {
  Store::SetInt(SplashScreen::IS_FIRST_LOADING, 0);
  Launch();
  Run(4);
  ASSERT_TRUE(fadeEnd);
  EXPECT_EQ(Store::GetInt(SplashScreen::IS_FIRST_LOADING, -1), 0);
}

TEST_F(SplashScreenTest, TouchesReachTheGameSceneOnlyOnceTheFadeIsOver) {
  int taps = 0;
  TapController::OnDown.Subscribe(&listener, [&] { ++taps; });
  // Each phase gets a frame of its own, so that the press and the release are seen one after the
  // other.
  const auto Tap = [this] {
    InputFeed::Finger(0, TouchPhase::Began, {270, 480});
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, {270, 480});
    Step();
  };
  Launch();
  StepUntilLoaded();
  Step();
  // Taps go on through the whole fade, two frames each, and the splash must be the only owner of
  // the lock before each of them.
  while (!fadeEnd) {
    EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(splash)));
    Tap();
  }
  // None of those taps may be delivered late, once input is back.
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(TouchManager::Owners().empty());
  Tap();
  EXPECT_EQ(taps, 1);
}

TEST_F(SplashScreenTest, SwitchesTheLogOnOnlyForTheTestProjects) {
  for (const auto& [project, isHeard] : {std::pair{"toyshelf", false}, {"toyshelf-test", true}}) {
    // The project is set before the launch, as the choice is made while the splash starts.
    publisher->projectId = project;
    Launch();
    Step();
    int lines = 0;
    const LogListener counter([&](const std::string&, const std::string&, LogType) { ++lines; });
    LogInfo("heard");
    EXPECT_EQ(lines, isHeard ? 1 : 0) << project;
    RelaunchAsDeveloper(false);
  }
}

struct AdMarkCase {
  std::string name;
  // With {"", "0"} the first read gets nothing and the second gets "0".
  std::vector<std::string> answers;  ///< One for each read; past the end, empty.
  // Seconds on the unscaled clock, one for each read that is expected.
  std::vector<float> readTimes;
  bool isAudioShowAds;
};

void PrintTo(const AdMarkCase& adMark, std::ostream* out) { *out << adMark.name; }

class SplashAdMarkTest : public SplashScreenTest, public testing::WithParamInterface<AdMarkCase> {};

TEST_P(SplashAdMarkTest, AsksUntilThePlatformAnswers) {
  const AdMarkCase& expected = GetParam();
  std::vector<float> reads;
  publisher->customSwitch = [&](const std::string& key) {
    EXPECT_EQ(key, "vlogo");
    reads.push_back(static_cast<float>(Time::UnscaledElapsed()));
    // The read has just been noted, so its answer is at size - 1.
    return reads.size() <= expected.answers.size() ? expected.answers[reads.size() - 1] : "";
  };
  Launch();
  // Six reads three seconds apart end at 15.5; a seventh would come at 18.5, within these 20
  // seconds, so the count shows that asking stops.
  Run(20);
  // Has to hold before the loop, which takes an expected time for each read.
  ASSERT_EQ(reads.size(), expected.readTimes.size());
  for (size_t i = 0; i < reads.size(); ++i)
    EXPECT_NEAR(reads[i], expected.readTimes[i], 2 * kFrame);
  EXPECT_EQ(*SplashScreen::IsAudioShowAds, expected.isAudioShowAds);
}

// An answer ends the asking: "1" at once means yes, and "0" at the second read means no. If no
// answer ever comes, the mark stays on.
INSTANTIATE_TEST_SUITE_P(
    Answers, SplashAdMarkTest,
    testing::Values(AdMarkCase{"EmptyThenNo", {"", "0"}, {0.5f, 3.5f}, false},
                    AdMarkCase{"YesAtOnce", {"1"}, {0.5f}, true},
                    AdMarkCase{"Never", {}, {0.5f, 3.5f, 6.5f, 9.5f, 12.5f, 15.5f}, true}),
    [](const testing::TestParamInfo<AdMarkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace toyshelf
