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
  EXPECT_EQ(publisher->pages, (std::vector<std::string>{"privacy", "agreement"}));

  Tap(window->Find("Panel/Close"));
  Run(1);
  EXPECT_FALSE(Window("SettingsPopup"));
}

TEST_F(SettingsWindowTest, EachSwitchFlipsItsSavedValueAndItsImageTogether) {
  struct Case {
    std::string button;
    bool (*isOn)();
  };
  for (const Case& item : {Case{"Sound", &AudioMrg::IsSoundActive},
                           Case{"Vibration", &HapticsManager::IsHapticEnable}}) {
    SCOPED_TRACE(item.button);
    const Ref<SceneObject> window = Open();
    const Ref<SceneObject> button = window->Find("Panel/Body/" + item.button);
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

}  // namespace
}  // namespace toyshelf
