/*
 * Builds a settings panel from an inline description, then taps its buttons and checks that the
 * stored switches, their images and the panel's visibility change together. AudioMrg holds the
 * switch values, and the scripted publisher records which pages were asked for.
 */
#include "meta/settings/setting_view.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/home/meta_test.h"
#include "shell/audio/audio_mrg.h"

namespace toyshelf {
namespace {

// SettingView finds its buttons and images by the child names given here, so the two lists must
// agree. The buttons are 200 wide and at least 300 apart, so a tap on the middle of one cannot hit
// another.
constexpr const char* kView = R"(
name: View
Canvas: {referenceResolution: [1080, 1920], sortingOrder: 20}
UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
SettingView:
  closeBtn: Close
  privacyBtn: Privacy
  musicBtn: Music
  vibrateBtn: Vibrate
  btnImageOn: art/icons/check
  btnImageOff: art/icons/close
  musicBtnImage: Music
  vibrateBtnImage: Vibrate
children:
  - {name: Music, UiRect: {anchoredPosition: [-300, 0], sizeDelta: [200, 200]}, Image: {}, Button: {}}
  - {name: Vibrate, UiRect: {anchoredPosition: [0, 0], sizeDelta: [200, 200]}, Image: {}, Button: {}}
  - {name: Privacy, UiRect: {anchoredPosition: [300, 0], sizeDelta: [200, 200]}, Image: {}, Button: {}}
  - {name: Close, UiRect: {anchoredPosition: [0, 400], sizeDelta: [200, 200]}, Image: {}, Button: {}}
)";

class SettingViewTest : public MetaTest {};

TEST_F(SettingViewTest, StartsHiddenAndEachSwitchFlipsItsValueAndImageTogether) {
  const Ref<SceneObject> view = Spawn(kView);
  Step();
  const Ref<SettingView> panel = view->Get<SettingView>();
  EXPECT_FALSE(panel->IsShowing());
  // Hidden here means fully transparent: the view object can still be reached and its parts looked
  // up.
  EXPECT_EQ(view->Get<CanvasGroup>()->alpha, 0);

  panel->Show();
  Step();
  // Taken as the reference for both switches, which share one pair of sprites. The check that
  // sound is active makes sure it is the picture for on.
  const Sprite on = view->Find("Music")->Get<Image>()->sprite;
  ASSERT_TRUE(AudioMrg::IsSoundActive());
  ASSERT_TRUE(on);

  struct Case {
    std::string button;
    bool (*isOn)();
  };
  for (const Case& item :
       {Case{"Music", &AudioMrg::IsSoundActive}, Case{"Vibrate", &AudioMrg::IsVibrateActive}}) {
    SCOPED_TRACE(item.button);
    const Ref<Image> image = view->Find(item.button)->Get<Image>();
    EXPECT_EQ(image->sprite, on);
    Tap(view->Find(item.button));
    EXPECT_FALSE(item.isOn());
    EXPECT_NE(image->sprite, on);
    // The second tap turns the switch on again, so each pass ends in the state it began with.
    Tap(view->Find(item.button));
    EXPECT_TRUE(item.isOn());
    EXPECT_EQ(image->sprite, on);
  }

  Tap(view->Find("Privacy"));
  EXPECT_EQ(publisher->pages, std::vector<std::string>{"privacy"});
  Tap(view->Find("Close"));
  EXPECT_FALSE(panel->IsShowing());
}

}  // namespace
}  // namespace toyshelf
