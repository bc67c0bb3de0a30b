/*
 * Presses the Settings button of a base menu window spawned alone, with no window manager, and
 * follows the vibration switch as it slides from y -100 down to -270 and back.
 */
#include "meta/home/base_menu_window.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class BaseMenuWindowTest : public AppTest {
 protected:
  BaseMenuWindowTest() { window = Spawn("use: ui/windows/base_menu_screen"); }
  Ref<Button> ButtonAt(const char* path) const { return window->Find(path)->Get<Button>(); }
  Ref<SceneObject> window;
};

TEST_F(BaseMenuWindowTest, SettingsDropsTheVibrationSwitchDownAndTucksItBackAway) {
  const Ref<Button> vibration = ButtonAt("Safe/Vibration");
  EXPECT_FALSE(window->Find("Safe/Privacy")->IsActive()) << "no consent is asked here";

  ButtonAt("Safe/Settings")->OnClick();
  EXPECT_TRUE(vibration->object->IsActive());
  EXPECT_FALSE(vibration->isInteractable) << "while it moves";
  // Half a second covers the slide. The switch is active from the first moment but accepts presses
  // only once it has stopped.
  Run(0.5f);
  EXPECT_TRUE(vibration->isInteractable);
  EXPECT_FALSE(window->Find("Safe/Privacy")->IsActive());
  EXPECT_FLOAT_EQ(vibration->object->Get<UiRect>()->AnchoredPosition().y, -270);

  ButtonAt("Safe/Settings")->OnClick();
  Run(0.5f);
  EXPECT_FALSE(vibration->object->IsActive());
  // Being back at -100, where it started, lets the next press begin the same slide.
  EXPECT_FLOAT_EQ(vibration->object->Get<UiRect>()->AnchoredPosition().y, -100);
}

}  // namespace
}  // namespace toyshelf
