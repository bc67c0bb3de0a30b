/*
 * Tests the limit on coins earned by video: 20 coins a time, three rewards, then a greyed-out
 * button with a countdown to one hour after the first reward. The calendar is a field that the
 * tests move by hand, so running frames passes no calendar time. The reward count is kept in the
 * store and outlives a restart.
 */
#include "meta/coins/add_coins_button.h"

#include <chrono>
#include <vector>

#include "engine/host/store.h"
#include "engine/ui/text.h"
#include "meta/home/meta_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using namespace std::chrono_literals;

class AddCoinsButtonTest : public MetaTest {
 protected:
  AddCoinsButtonTest() {
    // The lambda reads the field at each call, so changing it later moves the clock for a button
    // already on screen.
    setup.calendar = [this] { return now; };
    Quit();
  }

  /// The button as the screens show it, on the UI canvas.
  Ref<AddCoinsButton> Make() {
    const Ref<SceneObject> made = Spawn("use: ui/add_coins_button", ui->Find("Safe"));
    Step();
    const Ref<AddCoinsButton> button = made->Get<AddCoinsButton>();
    button->CheckCoinsButtonStatus(AddCoinsButton::ButtonPlace::BigLevel);
    button->Show({});
    Run(0.5f);
    return button;
  }
  void Watch(const Ref<AddCoinsButton>& button, AdResult result = AdResult::Success) {
    Tap(button->object);
    publisher->EndVideo(result);
    Run(3);
  }

  DateTime now = DateTime(std::chrono::seconds(1'800'000'000));
};

TEST_F(AddCoinsButtonTest, TheThirdRewardInAnHourGreysItOutUntilTheHourIsOver) {
  ProgressManager::SetCoinsCount(0);
  const Ref<AddCoinsButton> button = Make();
  // A failed video neither pays nor uses up one of the three rewards.
  Watch(button, AdResult::Failed);
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);
  Watch(button);
  now += 10min;
  Watch(button);
  EXPECT_TRUE(button->IsUsable());
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
  now += 50s;
  Watch(button);
  EXPECT_EQ(ProgressManager::CoinsCount(), 60);
  EXPECT_FALSE(button->IsUsable());
  // An hour from the first reward, on a calendar that only the test moves.
  EXPECT_EQ(button->object->Find("Off/Timer")->Get<Text>()->text, "0:49:10");
  EXPECT_TRUE(button->object->Find("Off")->IsActiveSelf());

  const size_t videos = publisher->shown.size();
  Tap(button->object);  // Greyed out, it opens no video.
  EXPECT_EQ(publisher->shown.size(), videos);
}

TEST_F(AddCoinsButtonTest, AtALaterCheckPastTheHourTheCountStartsAgain) {
  const Ref<AddCoinsButton> button = Make();
  for (int video = 0; video < 3; ++video) Watch(button);
  ASSERT_FALSE(button->IsUsable());
  Quit();
  now += 61min;
  const Ref<AddCoinsButton> later = Make();
  EXPECT_TRUE(later->IsUsable());
  EXPECT_EQ(Store::GetInt(AddCoinsButton::COINS_ADDED_TIME_FROM_FIRST_KEY), 0);
}

TEST_F(AddCoinsButtonTest, TheCountdownHoldsUnderAMovedClockAndItsEndMakesItUsable) {
  const Ref<AddCoinsButton> button = Make();
  for (int video = 0; video < 3; ++video) Watch(button);
  // A clock put back a day keeps it greyed out for no more than the hour.
  now -= 24h;
  Step();
  // The time left would come to 25 hours; it is capped at the full hour.
  EXPECT_EQ(button->object->Find("Off/Timer")->Get<Text>()->text, "1:00:00");
  // Undoes the day and lands one second past the hour.
  now += 24h + 1h + 1s;
  Step();
  EXPECT_TRUE(button->IsUsable());
  // The countdown's end frees the button but leaves the count at 3; the test above shows a fresh
  // check past the hour setting it to 0.
  EXPECT_EQ(Store::GetInt(AddCoinsButton::COINS_ADDED_TIME_FROM_FIRST_KEY), 3);
}

}  // namespace
}  // namespace toyshelf
