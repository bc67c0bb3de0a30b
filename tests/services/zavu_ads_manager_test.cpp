/*
 * Tests how ad requests, level reports and channel checks pass from the game through
 * `VelnorController` and `ZavuAdsManager` to the publisher. The fake publisher sits at the far
 * end: a test sets its channel and answers, makes a request, ends the video by hand where one was
 * opened, and compares what the publisher recorded with what the caller heard. Much of the
 * manager's state is reached through static members, so tests with several cases relaunch the app
 * between them.
 */
#include "services/zavu_ads_manager.h"

#include "services/services_test.h"
#include "services/velnor_controller.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZavuAdsManagerTest : public ServicesTest {
 protected:
  /// What the caller of a rewarded video heard: nothing, or whether to pay.
  std::vector<bool> answers;
  // Each call adds an entry, so a caller answered twice would show up as two.
  Callback<bool> Answer() {
    return [this](bool isWatched) { answers.push_back(isWatched); };
  }
};

TEST_F(ZavuAdsManagerTest, RewardedVideoAnswersByHowTheVideoEnded) {
  struct Case {
    std::string channel;
    AdResult result;
    bool isPaid;
  };
  for (const Case& road :
       {Case{"vivo", AdResult::Success, true}, Case{"oppo", AdResult::Failed, false},
        Case{"ad4399", AdResult::NotReady, false}}) {
    SCOPED_TRACE(road.channel);
    // The relaunch brings a new publisher with empty records, so the channel has to be set after
    // it. `answers` belongs to the fixture and is cleared by hand at the end of the loop.
    RelaunchAsDeveloper(false);
    publisher->channel = road.channel;
    VelnorController::ShowRewarded("double_mfzs", Answer());
    EXPECT_THAT(publisher->shown, ElementsAre("double_mfzs"));
    // Opening alone must not pay: the answer comes only when the video has ended.
    EXPECT_THAT(answers, IsEmpty());
    publisher->EndVideo(road.result);
    EXPECT_THAT(answers, ElementsAre(road.isPaid));
    // Play and finish are sent for every outcome; the completed event is added only when the video
    // pays.
    std::vector<std::string> events{"onVideoPlay qolv_AD_double_mfzs",
                                    "onVideoFinish qolv_AD_double_mfzs"};
    if (road.isPaid) events.push_back("onVideoCompleted qolv_AD_double_mfzs");
    EXPECT_EQ(publisher->events, events);
    answers.clear();
  }
}

TEST_F(ZavuAdsManagerTest, NoVideoReadyLeavesTheCallerUnanswered) {
  // With no video ready the request ends silently, with no answer, no event and no ad. A caller
  // that waits for the callback would wait forever, so it has to ask for availability first.
  publisher->isReady = false;
  VelnorController::ShowRewarded("gift_mfzs", Answer());
  EXPECT_FALSE(VelnorController::IsRewardedAvailable("gift_mfzs"));
  EXPECT_EQ(VelnorController::AvailableStringForRewarded("gift_mfzs"), "unavailable");
  Run(1);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(publisher->shown, IsEmpty());
  EXPECT_THAT(publisher->events, IsEmpty());
}

TEST_F(ZavuAdsManagerTest, ChannelsWithoutAdsPayEveryVideoAtOnceAndShowNoInterstitial) {
  for (const char* channel : {"sucai", "common"}) {
    SCOPED_TRACE(channel);
    RelaunchAsDeveloper(false);
    publisher->channel = channel;
    // No video is ready, and yet one counts as available and pays within the call, because these
    // channels never turn to the publisher for it.
    publisher->isReady = false;
    EXPECT_TRUE(ZavuAdsManager::IsRewardedAvailable("shop_mfzs"));
    ZavuAdsManager::ShowRewarded("shop_mfzs", Answer());
    // The return value tells whether an interstitial was opened.
    EXPECT_FALSE(ZavuAdsManager::ShowInterstitial(ZavuAdsManager::game_win));
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(publisher->shown, IsEmpty());
    EXPECT_THAT(publisher->events, IsEmpty());
    answers.clear();
  }
}

TEST_F(ZavuAdsManagerTest, BonusVideoOfThePlatformPaysCoinsBeforeTheCallerHears) {
  std::vector<std::string> heard;
  ZavuAdsManager::OnPlayAgainReward.Subscribe(
      &listener, [&](int coins) { heard.push_back(fmt::format("coins {}", coins)); });
  ZavuAdsManager::ShowRewarded(
      "fast_mfzs", [&](bool isWatched) { heard.push_back(fmt::format("watched {}", isWatched)); });
  // The second argument marks the platform's bonus, worth 20 coins here. They are announced before
  // the caller's own answer, and the shared list `heard` proves that order.
  publisher->EndVideo(AdResult::Success, true);
  EXPECT_THAT(heard, ElementsAre("coins 20", "watched true"));
}

TEST_F(ZavuAdsManagerTest, DeveloperAdsSwitchActsOnlyInDeveloperMode) {
  // Outside developer mode this has no effect: both ads open, and the video waits for its end, so
  // nothing is answered yet.
  VelnorController::SetAdsEnabledInDebug(false);
  VelnorController::ShowRewarded("item_mfzs", Answer());
  VelnorController::ShowInterstitial(ZavuAdsManager::level_win);
  EXPECT_THAT(publisher->shown, ElementsAre("item_mfzs", "level_win"));
  EXPECT_THAT(answers, IsEmpty());

  RelaunchAsDeveloper(true);
  // Set again after the relaunch. With ads off, a video pays at once though none is ready, and the
  // interstitial is skipped.
  VelnorController::SetAdsEnabledInDebug(false);
  publisher->isReady = false;
  VelnorController::ShowRewarded("item_mfzs", Answer());
  VelnorController::ShowInterstitial(ZavuAdsManager::level_win);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(publisher->shown, IsEmpty());
}

TEST_F(ZavuAdsManagerTest, InterstitialPassesThePlatformsGateAtTheLastLevelStarted) {
  // No level has started yet, so the gate is asked about level 1.
  EXPECT_TRUE(ZavuAdsManager::ShowInterstitial(ZavuAdsManager::game_win));
  ZavuAdsManager::OnLevelStart("level", 7, 2);
  // The "epic" mode does not move the current level, so the gate is next asked about 7 and not 3.
  ZavuAdsManager::OnLevelStart("epic", 3, 1);
  publisher->isInterstitialAllowed = false;
  EXPECT_FALSE(ZavuAdsManager::ShowInterstitial(ZavuAdsManager::extra_win));
  // The refused request was still put to the gate; it only never opened an ad.
  EXPECT_THAT(publisher->gatedLevels, ElementsAre(1, 7));
  EXPECT_THAT(publisher->shown, ElementsAre("game_win"));
}

TEST_F(ZavuAdsManagerTest, LevelReportsNameTheModeTheLevelAndThePart) {
  ZavuAdsManager::OnLevelStart("level", 7, 2);
  ZavuAdsManager::OnLevelStart("epic", 3, 1);
  // Of the two starts only the one in "level" mode counts. Clearing 12 moves the number on, while
  // failing 13 leaves it at 12.
  EXPECT_EQ(*ZavuAdsManager::curLevel, 7);
  ZavuAdsManager::OnLevelClear("level", 12, 3);
  EXPECT_EQ(*ZavuAdsManager::curLevel, 12);
  ZavuAdsManager::OnLevelFail("level", 13, 1);
  EXPECT_EQ(*ZavuAdsManager::curLevel, 12);
  ZavuAdsManager::OnLevelUnlockTitle("rank_expert");
  // A report joins mode, level and part, so "level", 7 and 2 become "level7_2". Finishes and
  // failures carry the score "0".
  EXPECT_THAT(publisher->reports, ElementsAre("start level7_2", "start epic3_1",
                                              "finish level12_3 0", "failure level13_1 0"));
  EXPECT_THAT(publisher->events, ElementsAre("title unlock_title=rank_expert"));
}

TEST_F(ZavuAdsManagerTest, OfferPeriodComesFromTheRemoteValueWhenItIsAPositiveWholeNumber) {
  struct Case {
    std::optional<bool> loads;
    std::string zdcp;
    int period;
  };
  // "12.5" is refused as a whole and not cut to 12, and zero and negative numbers are refused too.
  // In the last two rows the value is good, but the load failed or was never answered, so 40
  // stays.
  for (const Case& remote : {Case{true, "25", 25}, Case{true, "abc", 40}, Case{true, "", 40},
                             Case{true, "12.5", 40}, Case{true, "0", 40}, Case{true, "-5", 40},
                             Case{false, "25", 40}, Case{std::nullopt, "25", 40}}) {
    SCOPED_TRACE(remote.zdcp);
    // Without this, the 25 of the first row would still be there in the second.
    RelaunchAsDeveloper(false);
    publisher->configurationLoads = remote.loads;
    publisher->configuration["zdcp"] = remote.zdcp;
    const Ref<SceneObject> manager = Spawn("name: Ads\nZavuAdsManager: {}");
    EXPECT_EQ(ZavuAdsManager::Instance().Get(), manager->Get<ZavuAdsManager>().Get());
    // Spawning alone changes nothing: the remote value arrives with the first frame.
    EXPECT_EQ(*ZavuAdsManager::zdcpTime, 40);
    Step();
    EXPECT_EQ(*ZavuAdsManager::zdcpTime, remote.period);
  }
}

TEST_F(ZavuAdsManagerTest, ChannelTests) {
  struct Case {
    std::string channel;
    // Only `huawei` has a default, so the rows that give five flags leave it false.
    bool vivo, oppo, is4399, sucai, common, huawei = false;
  };
  // Vivo and oppo are also recognised inside a longer name, as in "vivo_store" and "xoppo". The
  // others need the exact name, so "ad4399_2" and "huawei_2" match nothing.
  for (const Case& expected : {Case{"vivo", true, false, false, false, false},
                               Case{"vivo_store", true, false, false, false, false},
                               Case{"oppo", false, true, false, false, false},
                               Case{"xoppo", false, true, false, false, false},
                               Case{"ad4399", false, false, true, false, false},
                               Case{"ad4399_2", false, false, false, false, false},
                               Case{"sucai", false, false, false, true, false},
                               Case{"common", false, false, false, false, true},
                               Case{"huawei", false, false, false, false, false, true},
                               Case{"huawei_2", false, false, false, false, false},
                               Case{"desktop", false, false, false, false, false}}) {
    SCOPED_TRACE(expected.channel);
    // No relaunch is needed here, because the channel is asked for anew at each check.
    publisher->channel = expected.channel;
    EXPECT_EQ(ZavuAdsManager::IsVivoChannel(), expected.vivo);
    EXPECT_EQ(ZavuAdsManager::IsOppoChannel(), expected.oppo);
    EXPECT_EQ(ZavuAdsManager::Is4399Channel(), expected.is4399);
    EXPECT_EQ(ZavuAdsManager::IsSucaiChannel(), expected.sucai);
    EXPECT_EQ(ZavuAdsManager::IsCommonChannel(), expected.common);
    EXPECT_EQ(ZavuAdsManager::IsHuaweiChannel(), expected.huawei);
    EXPECT_EQ(ZavuAdsManager::IsTest(), expected.sucai);
  }
  publisher->projectId = "toyshelf-test";
  // The channel is still "desktop" from the last row, so the project id alone makes this a test
  // build.
  EXPECT_TRUE(ZavuAdsManager::IsTest());
}

}  // namespace
}  // namespace toyshelf
