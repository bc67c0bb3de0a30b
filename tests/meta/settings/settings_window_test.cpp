/*
 * Drives the settings popup with taps and compares what it shows with the saved switches, the
 * current channel and the pages asked of the publisher. Open shows the popup and lets one second
 * run before looking it up. Closing also gets a second, so the next Open in the same test finds
 * the old window gone. Whatever a case depends on, such as the channel, is set before Open.
 */
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "meta/home/meta_test.h"
#include "shell/audio/audio_mrg.h"
#include "shell/haptics/haptics_manager.h"

namespace toyshelf {
namespace {

class SettingsWindowTest : public MetaTest {
 protected:
  Ref<SceneObject> Open() {
    windows->ShowWindow(WindowType::SettingsPopup);
    Run(1);
    return Window("SettingsPopup");
  }
};

TEST_F(SettingsWindowTest, OpensThePlatformPagesShowsTheVersionAndClosesForGood) {
  const Ref<SceneObject> window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Find("Panel/Body/Version")->Get<Text>()->text, "v1.4.12");
  EXPECT_FALSE(window->Find("Panel/Body/Consent")->IsActiveSelf());

  Tap(window->Find("Panel/Body/Privacy"));
  Run(0.2f);
  Tap(window->Find("Panel/Body/Agreement"));
  Run(0.2f);
  // The whole list is compared, so a page opened twice, or in another order than the taps, fails
  // too.
  EXPECT_EQ(publisher->pages, (std::vector<std::string>{"privacy", "agreement"}));

  Tap(window->Find("Panel/Close"));
  Run(1);
  EXPECT_FALSE(Window("SettingsPopup"));
}

TEST_F(SettingsWindowTest, EachSwitchFlipsItsSavedValueAndItsImageTogether) {
  struct Case {
    std::string button;
    // A plain function pointer lets one loop body read both static getters.
    bool (*isOn)();
  };
  for (const Case& item : {Case{"Sound", &AudioMrg::IsSoundActive},
                           Case{"Vibration", &HapticsManager::IsHapticEnable}}) {
    SCOPED_TRACE(item.button);
    const Ref<SceneObject> window = Open();
    const Ref<SceneObject> button = window->Find("Panel/Body/" + item.button);
    // The starting value is read rather than assumed, so the case holds whichever way the switch
    // was saved. If it starts on, Icon is active and Off is not, and one tap swaps the two.
    const bool before = item.isOn();
    EXPECT_EQ(button->Find("Icon")->IsActiveSelf(), before);
    EXPECT_EQ(button->Find("Off")->IsActiveSelf(), !before);

    Tap(button);
    Run(0.2f);
    EXPECT_EQ(item.isOn(), !before);
    EXPECT_EQ(button->Find("Icon")->IsActiveSelf(), !before);
    EXPECT_EQ(button->Find("Off")->IsActiveSelf(), before);

    // A popup opened later starts from the switch as it was left.
    Tap(window->Find("Panel/Close"));
    Run(1);
    const Ref<SceneObject> again = Open()->Find("Panel/Body/" + item.button);
    EXPECT_EQ(again->Find("Icon")->IsActiveSelf(), !before);
    Tap(Window("SettingsPopup")->Find("Panel/Close"));
    Run(1);
  }
}

TEST_F(SettingsWindowTest, TheFeedbackAddressAndMoreGamesShowOnlyOnTheirChannels) {
  struct Case {
    std::string channel;
    std::string vivoText;  ///< Empty when the line is gone.
    std::string oppoText;
    bool hasMoreGames;
  };
  publisher->platform["Email"] = "help@example.com";
  for (const Case& item :
       {Case{"desktop", "", "", false}, Case{"vivo", "反馈邮箱：help@example.com", "", false},
        Case{"oppo", "", "help@example.com", true}}) {
    SCOPED_TRACE(item.channel);
    publisher->channel = item.channel;
    const Ref<SceneObject> window = Open();
    const Ref<SceneObject> vivo = window->Find("Panel/Body/VivoEmail");
    const Ref<SceneObject> oppo = window->Find("Panel/Body/OppoEmail");
    // A line removed from the popup reads as an empty string here, which lets the table state both
    // outcomes as text.
    EXPECT_EQ(vivo ? vivo->Get<Text>()->text : "", item.vivoText);
    EXPECT_EQ(oppo ? oppo->Get<Text>()->text : "", item.oppoText);
    const Ref<SceneObject> moreGames = window->Find("Panel/MoreGames");
    // Checked before the branch, because the tap below is skipped when the button is missing. The
    // oppo case is the one that goes on to open the page.
    ASSERT_EQ(static_cast<bool>(moreGames), item.hasMoreGames);
    if (moreGames) {
      Tap(moreGames);
      EXPECT_EQ(publisher->pages.back(), "more_games");
    }
    Tap(window->Find("Panel/Close"));
    Run(1);
  }
}

}  // namespace
}  // namespace toyshelf
