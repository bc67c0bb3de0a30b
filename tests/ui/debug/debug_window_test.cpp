/*
 * Runs the game as a developer and works the debug window the way a person would: F1 opens it,
 * text goes into its fields and taps land on its controls. Each test then reads the result from
 * the progress, store, level or rank code instead of from the window. Controls can only be reached
 * while the window exists, so tests press F1 first, and again after a reload or a close. Waits of
 * a few seconds let scene loads and delayed actions finish.
 */
#include "ui/debug/debug_window.h"

#include <string>

#include "app/start_hooks.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "level/location/location_chunk_helper.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "services/services_test.h"
#include "services/velnor_controller.h"
#include "shell/console/console_window.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {
namespace {

/// The whole game in a developer run, past its splash.
class DebugWindowTest : public ServicesTest {
 protected:
  // The setup must be complete before the relaunch that uses it. Scene 0 is then opened, and the
  // four seconds carry the game past the splash, so a window manager exists when F1 is pressed.
  DebugWindowTest() {
    setup.isDeveloper = true;
    // Tall enough that every control is in view without scrolling.
    setup.screenSize = {540, 1200};
    setup.startHooks = StartHooks();
    RelaunchAsDeveloper(true);
    app->Open(Scenes::NameAt(0));
    Run(4);
  }

  // Press and release fall in separate frames. Without the release, a second call would not be a
  // new key press.
  void PressF1() {
    InputFeed::Key(KeyCode::F1, true);
    Step();
    InputFeed::Key(KeyCode::F1, false);
    Step();
  }

  /// The open developer window, or an absent one.
  static Ref<SceneObject> Window() {
    const Ref<WindowManager> windows = Scenes::Find<WindowManager>();
    return windows ? windows->object->Find("Windows/DebugScreen") : Ref<SceneObject>();
  }
  // Needs the window to exist, as the result of Window() is used unchecked. Paths start below the
  // list's content, so Panel/Close cannot be reached this way.
  static Ref<SceneObject> Control(const std::string& path) {
    return Window()->Find("Panel/Body/List/Content/" + path);
  }

  // Aims at the control's centre on the screen, so the control must be in view and uncovered.
  // Finger down and finger up each get a frame of their own.
  void Tap(const std::string& path) {
    const Vec2 at = Control(path)->Get<UiRect>()->ScreenRect().Center();
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }
  // Sets the field's value directly, without focus or key events.
  static void Type(const std::string& path, const std::string& text) {
    Control(path)->Get<InputField>()->SetValue(text);
  }
};

TEST_F(DebugWindowTest, TheDeveloperKeyOpensItAgainAfterItWasClosedOrHidden) {
  PressF1();
  ASSERT_TRUE(Window());
  const Vec2 close = Window()->Find("Panel/Close")->Get<UiRect>()->ScreenRect().Center();
  InputFeed::Finger(0, TouchPhase::Began, close);
  Step();
  InputFeed::Finger(0, TouchPhase::Ended, close);
  // The second frame lets the closed window be removed, so that Window() no longer finds it.
  Step(2);
  EXPECT_FALSE(Window());

  PressF1();
  ASSERT_TRUE(Window());
  Tap("Collect/Go");
  // Collect/Go only hides the window: it is still found but inactive, and the next F1 must bring
  // it back. The close button above removes it instead, so both ways of reopening are covered.
  EXPECT_FALSE(Window()->IsActive());
  PressF1();
  EXPECT_TRUE(Window()->IsActive());
}

TEST_F(DebugWindowTest, AutoCollectComesTwoSecondsAfterThePressWithTheTypedDelay) {
  std::vector<float> delays;
  DebugWindow::OnAutoCollect.Subscribe(&listener,
                                       [&delays](float delay) { delays.push_back(delay); });
  // Text that is no number falls back to a delay of 0.5. The second round also reopens the window
  // that the first round's Go has hidden.
  for (const auto& [typed, delay] : {std::pair{"0.25", 0.25f}, {"soon", 0.5f}}) {
    delays.clear();
    PressF1();
    Type("Collect/Delay", typed);
    Tap("Collect/Go");
    // The checks at about 1.8 and 2.2 seconds bracket the two-second wait. The typed delay is what
    // the event carries; it does not lengthen that wait.
    Run(1.8f);
    EXPECT_THAT(delays, testing::IsEmpty());
    Run(0.4f);
    EXPECT_THAT(delays, testing::ElementsAre(delay));
  }
}

TEST_F(DebugWindowTest, SettingLevelFiveBuildsLevelFiveAfterTheReload) {
  PressF1();
  Type("Level/Field", "5");
  Tap("Level/Set");
  // The field names the level to play, so the one before it is stored as completed: 5 - 1 = 4.
  // This holds at once, before the reload has built the level.
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 4);
  Run(3);
  EXPECT_FALSE(Window());
  EXPECT_EQ(LevelManager::CurrentLevelNumber(), 5);

  // Text that is not a number sets nothing.
  PressF1();
  Type("Level/Field", "");
  Tap("Level/Set");
  // Still 4 from the first half of the test, so an empty field was not read as a level 0.
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 4);
}

TEST_F(DebugWindowTest, ResetKeepsTheGeneratorAndTestLevelAndLeavesTheListsSound) {
  // Fills in what a reset must clear, next to the generator that it must keep. The ASSERT makes
  // sure packet 3 really counts as completed, or the later check that it is gone would prove
  // nothing.
  ProgressManager::SetCoinsCount(900);
  ProgressManager::SetLastCompletedLevel(6);
  Store::SetString(AbTestController::CURRENT_TEST_GENERATOR_STRING_KEY, "2");
  LocationChunkHelper::VipPacketCompleted(3);
  LocationChunkHelper::AnimationUnlocked("farm");
  ASSERT_TRUE(LocationChunkHelper::IsGoldPacketCompleted(3));
  PressF1();
  Tap("Switches/TestLevel");
  const int isTestLevel = Store::GetInt(DebugWindow::IS_ON_DEVICE_TEST_LEVEL);
  Tap("Shortcuts/Reset");
  Run(3);

  EXPECT_EQ(Store::GetString(AbTestController::CURRENT_TEST_GENERATOR_STRING_KEY), "2");
  // The default of -1 exposes an erased key, which would otherwise read like a switch stored as 0.
  EXPECT_EQ(Store::GetInt(DebugWindow::IS_ON_DEVICE_TEST_LEVEL, -1), isTestLevel);
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0);
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  EXPECT_FALSE(LocationChunkHelper::IsGoldPacketCompleted(3));
  EXPECT_FALSE(LocationChunkHelper::IsAnimationUnlocked("farm"));
  // Adding to the lists after the reset must give exactly one entry each. A leftover 3 or farm, or
  // a stray separator, would show up in the strings.
  LocationChunkHelper::VipPacketCompleted(7);
  LocationChunkHelper::AnimationUnlocked("park");
  EXPECT_EQ(LocationChunkHelper::LevelsNumbersWithCompletedGoldPackets(), "7");
  EXPECT_EQ(Store::GetString(LocationChunkHelper::SAVED_LOCATION_KEYS_WITH_ANIMATIONS_KEY), "park");
}

TEST_F(DebugWindowTest, TheMechanicChoiceNeverLeavesBothSwitchesOn) {
  PressF1();
  const Ref<Dropdown> choice = Control("Mechanic/Choice")->Get<Dropdown>();
  // The order steps straight from 1 to 2, so choosing the second mechanic must also turn the first
  // one off, and index 0 must clear both. It ends on 1 so that reopening has a choice other than 0
  // to show.
  for (const auto& [index, isInstruction, isMixed] :
       {std::tuple{1, true, false}, {2, false, true}, {0, false, false}, {1, true, false}}) {
    choice->SetValue(index);
    EXPECT_EQ(AbTestController::IsInstructionLevel(), isInstruction) << index;
    EXPECT_EQ(AbTestController::IsMixedMechanicAvailable(), isMixed) << index;
  }
  // The choice opens as the switches stand.
  Window()->Find("Panel/Close")->Get<Button>()->OnClick();
  Step(2);
  PressF1();
  EXPECT_EQ(Control("Mechanic/Choice")->Get<Dropdown>()->Value(), 1);
}

TEST_F(DebugWindowTest, EveryOtherControlActs) {
  int keys = 0;
  int skips = 0;
  DebugWindow::OnFillKeys.Subscribe(&listener, [&keys] { ++keys; });
  DebugWindow::OnCompleteCurrentBigLevel.Subscribe(&listener, [&skips] { ++skips; });
  PressF1();

  Type("Coins/Field", "250");
  Tap("Coins/Add");
  EXPECT_EQ(ProgressManager::CoinsCount(), 250);
  Tap("Shortcuts/Keys");
  EXPECT_EQ(keys, 1);
  Tap("Shortcuts/SkipBig");
  EXPECT_EQ(skips, 1);
  Tap("Switches/NoAds");
  EXPECT_FALSE(VelnorController::IsAdsEnabledInDebug());
  Tap("Switches/NoUi");
  EXPECT_TRUE(WindowManager::Instance()->IsNeedDisableUi());
  // Turns the UI back on, so the later taps work with the switch off again.
  Tap("Switches/NoUi");
  Tap("Switches/Sorting");
  EXPECT_TRUE(AbTestController::IsSortingEnabled());
  Tap("Switches/Animations");
  EXPECT_FALSE(DebugWindow::IsAnimationEnabled());
  Tap("Switches/Stickers");
  EXPECT_FALSE(DebugWindow::IsStickerEnabled());
  Tap("Switches/Fps");
  // The default of 1 makes a key that was never written fail the check; only a stored 0 passes.
  EXPECT_EQ(Store::GetInt("is_need_show_fps_text", 1), 0);

  Type("Generator/Field", "1");
  // Planted so that setting the generator can be seen to drop the excluded levels.
  Store::SetString("excluded_level_paths", "farm;1");
  Tap("Generator/Set");
  EXPECT_FALSE(Store::HasKey("excluded_level_paths"));

  Tap("Shortcuts/Console");
  EXPECT_TRUE(Window()->Find("Console"));
  // The console opens inside the debug window, so it is put away before the next tap, which must
  // reach the Rank button.
  Window()->Find("Console")->Get<ConsoleWindow>()->object->SetActive(false);

  // A whole rank: the bar moves on to the next one.
  const int rank = RankManager::RankIndex();
  Tap("Shortcuts/Rank");
  EXPECT_EQ(RankManager::RankIndex(), rank + 1);
}

TEST_F(DebugWindowTest, CompletingTheBigLevelsBuildsEveryPartOfEach) {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_TRUE(list && !list->BigLevelsSettings().empty());
  PressF1();
  Tap("Shortcuts/AllBig");
  for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
    const SavedLocationInfo info =
        LocationChunkHelper::GetSavedLocationInfo(settings.bigLevelKey, settings.packetsCount);
    EXPECT_THAT(info.isCompletedChunks, testing::Each(true)) << settings.bigLevelKey;
    EXPECT_TRUE(LocationChunkHelper::IsAnimationUnlocked(settings.bigLevelKey));
    int next = 0;
    int count = 0;
    // Fills both numbers by reference. They start at 0, so a call that leaves them alone fails the
    // comparison (0 > 0), and next beyond count means no packet is left to complete.
    list->GetPacketsInfos(settings.bigLevelKey, next, count);
    EXPECT_GT(next, count) << "the cached record was not read again";
  }
}

}  // namespace
}  // namespace toyshelf
