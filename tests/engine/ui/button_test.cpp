/*
 * Tests Button and Toggle through the pointer, as a player would use them: Press, Release and Tap
 * act at screen positions, and Frame lets the animation run. The canvas comes from YAML with one
 * button and one toggle at known places. The tests watch the clicks heard, and also the scale and
 * colour that the press animation changes and must put back.
 */
#include "engine/ui/button.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace toyshelf {
namespace {

// The reference resolution equals the tests' default screen size, so positions in the layout and
// on the screen go by the same units.
constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Play
    UiRect: {sizeDelta: [200, 80]}
    Image: {color: "#80c0ffff"}
    Button: {}
  - name: Sound
    UiRect: {sizeDelta: [80, 80], anchoredPosition: [0, -200]}
    Image: {}
    Toggle: {isOn: false, checkmark: Sound/Tick}
    children:
      - name: Tick
        UiRect: {}
        Image: {catchesPointer: false}
)";

constexpr Vec2 kPlay{270, 480};
// Play sits in the middle of the 540 by 960 screen. Sound is anchored 200 below it, and y grows
// upwards: 480 - 200 = 280.
constexpr Vec2 kSound{270, 280};

class ButtonTest : public UiTest {
 protected:
  // canvas must stay declared before play, whose initialiser searches it.
  ButtonTest() : canvas(Spawn(kCanvas)), play(canvas->Find("Play")->Get<Button>()) {
    play->OnClick.Subscribe(&listener, [this] { ++clicks; });
  }

  Ref<SceneObject> canvas;
  Ref<Button> play;
  int clicks = 0;
};

TEST_F(ButtonTest, APressShrinksAndDarkensItThenItSpringsBack) {
  const Color rest = play->object->Get<Image>()->color;
  Press(kPlay);
  Frame(10);
  EXPECT_LT(play->object->LocalScale().x, 0.95f);
  EXPECT_LT(play->object->Get<Image>()->color.r, rest.r);
  // Holding is not clicking: the click comes with the release, and at once, before another frame.
  EXPECT_EQ(clicks, 0);

  Release(kPlay);
  EXPECT_EQ(clicks, 1);
  // It overshoots on the way back, as a spring does.
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    // The peak is tracked over all frames, so the test does not depend on when exactly the
    // overshoot comes.
    largest = std::max(largest, play->object->LocalScale().x);
  }
  EXPECT_GT(largest, 1.0f);
  // The spring must settle on the exact rest values, not just near them, or repeated presses could
  // leave a lasting change.
  EXPECT_FLOAT_EQ(play->object->LocalScale().x, 1);
  EXPECT_EQ(play->object->Get<Image>()->color, rest);
}

TEST_F(ButtonTest, ItIgnoresThePointerUnlessInteractable) {
  play->isInteractable = false;
  Tap(kPlay);
  // A button that is not interactable does not even show the press.
  EXPECT_EQ(play->object->LocalScale(), Vec3(1));
  play->isInteractable = true;
  // The group sits on the canvas above the button and overrules it, though the button's own switch
  // is on again. Both must allow it before a tap counts.
  canvas->Add<CanvasGroup>([](CanvasGroup& group) { group.isInteractable = false; });
  Tap(kPlay);
  EXPECT_EQ(clicks, 0);
  canvas->Get<CanvasGroup>()->isInteractable = true;
  Tap(kPlay);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisablingItMidPressPutsItBackAtOnce) {
  Press(kPlay);
  Frame(10);
  play->SetEnabled(false);
  // Checked with no frame in between: a disabled button gets no more updates to spring back with,
  // so it is reset on the spot. The release that follows is no click.
  EXPECT_EQ(play->object->LocalScale(), Vec3(1));
  Release(kPlay);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AClickThatShrinksItAwayIsNotUndoneByTheSpring) {
  const Color rest = play->object->Get<Image>()->color;
  play->OnClick.Subscribe(&listener, [this] {
    // Without this the spring and the tween would both set the scale, and the spring would bring
    // the button back to full size.
    play->StopSpring();
    tween::Scale(play->object, 0.0f, 0.1f);
  });
  Press(kPlay);
  Frame(10);
  Release(kPlay);
  // 40 frames go well past the 0.1 s tween, long enough for a spring still at work to show.
  Frame(40);
  EXPECT_FLOAT_EQ(play->object->LocalScale().x, 0);
  // Stopping the spring must not leave the button darkened.
  EXPECT_EQ(play->object->Get<Image>()->color, rest);
}

TEST_F(ButtonTest, AToggleFlipsAndShowsItsCheckmark) {
  const Ref<Toggle> toggle = canvas->Find("Sound")->Get<Toggle>();
  const Ref<SceneObject> tick = canvas->Find("Sound/Tick");
  std::vector<bool> heard;
  toggle->OnValueChanged.Subscribe(&listener, [&](bool isOn) { heard.push_back(isOn); });
  // The layout does not hide Tick; the toggle does, as it starts switched off.
  EXPECT_FALSE(tick->IsActiveSelf());
  Tap(kSound);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(tick->IsActiveSelf());
  Tap(kSound);
  toggle->SetIsOn(false);
  toggle->SetIsOn(true, false);
  // Just the two taps are heard. The first SetIsOn changes nothing, as the toggle is already off,
  // and the second is told not to notify, yet still shows the tick.
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
  EXPECT_TRUE(tick->IsActiveSelf());
}

}  // namespace
}  // namespace toyshelf
