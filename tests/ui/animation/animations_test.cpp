/*
 * Spawns small scenes from YAML, drives their animations by stepping the app, and checks where
 * graphics, rects and scales end up. The first group shares one canvas and covers show and hide
 * animations, alone, in lists and as a drop-down. The second covers loops, which run until they
 * are stopped. Most waits are a little longer than the durations written in the scenes, so a
 * changed duration needs its wait changed too.
 */
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "support/app_test.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"
#include "ui/animation/drop_down_animation.h"
#include "ui/animation/flare_ui_animation.h"
#include "ui/animation/loop_kinds.h"
#include "ui/animation/loop_rotation_ui_animation.h"

namespace toyshelf {
namespace {

// Each child sets up one case. Faded gives its hide a duration of 5 that useAsShow must override,
// Slid is authored away from the origin so that an offset differs from a position, and Tinted is
// authored green so that a change to red can be seen.
constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Faded
    UiRect: {}
    Graphic: {color: "#ffffff80"}
    FadeAnimation:
      canChangeChildren: true
      beginAlpha: 0.1
      showUiAnimationInfo: {duration: 0.2}
      useAsShow: true
      hideUiAnimationInfo: {duration: 5}
    children:
      - {name: A, UiRect: {}, Graphic: {}}
      - {name: B, UiRect: {}, Graphic: {}}
  - name: Slid
    UiRect: {anchoredPosition: [10, 20]}
    LocalMoveAnimation: {setInBegin: true, offset: [0, -300], showUiAnimationInfo: {duration: 0.2}}
  - name: Tinted
    UiRect: {}
    Graphic: {color: "#00ff00"}
    ColorAnimation: {color: "#ff0000", useShow: false}
)";

class AnimationsTest : public AppTest {
 protected:
  AnimationsTest() : canvas(Spawn(kCanvas)) {}

  // Looks the component up by its base type, so the same call serves the fade, the move and the
  // colour animation.
  Ref<BaseAnimation> Animation(const char* path) {
    return canvas->Find(path)->Get<BaseAnimation>();
  }

  Ref<SceneObject> canvas;
};

TEST_F(AnimationsTest, AFadeCallsBackOncePerGraphicAndAnImmediateHideEndsAtOnce) {
  const Ref<BaseAnimation> fade = Animation("Faded");
  int shown = 0;
  fade->Show([&] { ++shown; });
  Run(0.25f);
  // The three calls come from Faded itself and its children A and B, which canChangeChildren
  // brings in. A caller that waits for a single callback would act on the first of them.
  EXPECT_EQ(shown, 3);
  EXPECT_FLOAT_EQ(canvas->Find("Faded/B")->Get<Graphic>()->color.a, 1);

  // The hide takes the show's settings.
  EXPECT_FLOAT_EQ(fade->HideTime(), 0.2f);
  fade->Hide(true);
  for (const char* path : {"Faded", "Faded/A", "Faded/B"}) {
    const Ref<Graphic> graphic = canvas->Find(path)->Get<Graphic>();
    EXPECT_FLOAT_EQ(graphic->color.a, 0.1f) << path;
    // A finished hide also switches the graphics off; beginAlpha is 0.1, so alpha alone would
    // leave them faintly visible.
    EXPECT_FALSE(graphic->IsEnabled()) << path;
  }
}

TEST_F(AnimationsTest, AMoveStartsOffsetAndComesToItsAuthoredPlace) {
  const Ref<UiRect> rect = canvas->Find("Slid")->Get<UiRect>();
  // setInBegin applies the offset before any show: 20 - 300 = -280. The show then travels to the
  // authored (10, 20), and an immediate hide puts the rect back at the offset without a step.
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(10, -280));
  Animation("Slid")->Show({});
  Run(0.25f);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(10, 20));
  Animation("Slid")->Hide(true);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(10, -280));
}

TEST_F(AnimationsTest, AColourThatIsNoEndIsTakenAtOnceAndAShowThatIsOffTakesNoTime) {
  const Ref<Graphic> graphic = canvas->Find("Tinted")->Get<Graphic>();
  // The authored green is already replaced by the animation's red before Show is called. With
  // useShow off, the show takes no time and leaves that red alone.
  EXPECT_EQ(graphic->color, Color(1, 0, 0, 1));
  EXPECT_EQ(Animation("Tinted")->ShowTime(), 0);
  Animation("Tinted")->Show({});
  Run(0.3f);
  EXPECT_EQ(graphic->color, Color(1, 0, 0, 1));
}

TEST_F(AnimationsTest, AnImmediateHideOfAListTakesNoTimeAndStillCallsBack) {
  // The last entry is an absent reference, which the list calls must pass over.
  const std::vector<Ref<BaseAnimation>> all = {Animation("Faded"), Animation("Slid"), {}};
  bool isDone = false;
  EXPECT_FLOAT_EQ(BaseAnimationExtensions::Hide(all, false), 0.2f);
  EXPECT_EQ(BaseAnimationExtensions::Hide(all, true, [&] { isDone = true; }), 0);
  // The list's callback is only relied on after a frame, even though the returned time is 0.
  Step();
  EXPECT_TRUE(isDone);
}

TEST_F(AnimationsTest, ADropDownHidesEveryItemBackAtTheStart) {
  const Ref<SceneObject> menu = Spawn(R"(
name: Menu
UiRect: {}
DropDownAnimation: {startPosition: Start, yOffset: 120, animationDelay: 0.05, animationInfo: {duration: 0.1}}
children:
  - {name: Start, UiRect: {anchoredPosition: [0, 40]}}
  - {name: One, active: false, UiRect: {}}
  - {name: Two, active: false, UiRect: {}}
)",
                                      canvas);
  const Ref<DropDownAnimation> dropDown = menu->Get<DropDownAnimation>();
  // Hiding before anything was shown must be harmless, since no items have been handed over yet.
  dropDown->HideAnimation();
  const std::vector<Ref<UiRect>> items = {menu->Find("One")->Get<UiRect>(),
                                          menu->Find("Two")->Get<UiRect>()};
  bool isShown = false;
  dropDown->ShowAnimation(items, [&] { isShown = true; });
  Run(0.4f);
  EXPECT_TRUE(isShown);
  // Items are stacked from Start at y 40 in steps of yOffset: 40 + 120 = 160 for the first and 40
  // + 240 = 280 for the second.
  EXPECT_EQ(items[0]->AnchoredPosition(), Vec2(0, 160));
  EXPECT_EQ(items[1]->AnchoredPosition(), Vec2(0, 280));

  dropDown->HideAnimation();
  Run(0.4f);
  for (const Ref<UiRect>& item : items) {
    EXPECT_FALSE(item->object->IsActiveSelf());
    EXPECT_EQ(item->AnchoredPosition(), Vec2(0, 40));
  }
}

class LoopsTest : public AppTest {};

TEST_F(LoopsTest, ARotationTurnsBySpeedEveryFrameWhateverItsLength) {
  const Ref<SceneObject> spinner =
      Spawn("{name: Spinner, LoopRotationUIAnimation: {speed: 2, beginOnStart: false}}");
  spinner->Get<LoopRotationUIAnimation>()->StartAnimation();
  Step(10);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, 20, 1e-3f);
  // One frame of half a second still adds just 2 degrees, 20 to 22, because the speed counts per
  // frame and not per second.
  app->Step(0.5f);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, 22, 1e-3f);
}

TEST_F(LoopsTest, ACycleWithoutDelayStartsAgainInTheNextFrame) {
  // Two frames a cycle: the scale goes 1.5, 2, then from the start again.
  const Ref<SceneObject> pulse = Spawn(R"(
name: Pulse
LoopScaleButtonAnimation:
  beginScale: 2
  animationInfo: {duration: 0.033, curve: [[0, 0.5], [0.5, 0.75], [1, 1]]}
)");
  std::vector<float> scales;
  for (int i = 0; i < 5; ++i) {
    Step();
    scales.push_back(pulse->LocalScale().x);
  }
  // Values are beginScale times the curve: 2 * 0.75 = 1.5 and 2 * 1 = 2. The first frame still
  // shows the authored scale of 1. After each 2 comes 1.5 directly; a frame spent on the curve's
  // start would show 2 * 0.5 = 1 instead.
  EXPECT_THAT(scales,
              testing::Pointwise(testing::FloatNear(0.02f), {1.0f, 1.5f, 2.0f, 1.5f, 2.0f}));
}

TEST_F(LoopsTest, StoppingInTheDelayAppliesNothing) {
  const Ref<SceneObject> pulse = Spawn(R"(
name: Pulse
LoopScaleButtonAnimation: {beginScale: 3, animationInfo: {delay: 0.5, duration: 0.2}}
)");
  // Stops at 0.3 s, inside the 0.5 s delay. The further second would reveal a cycle that was still
  // pending, as the scale would leave 1.
  Run(0.3f);
  pulse->Get<LoopScaleButtonAnimation>()->StopAnimation();
  Run(1);
  EXPECT_EQ(pulse->LocalScale().x, 1);
  EXPECT_TRUE(pulse->Get<LoopScaleButtonAnimation>()->IsAnimationStopped());
}

TEST_F(LoopsTest, AStoppedFlareRestsAtTheEndOfItsSweep) {
  const Ref<SceneObject> shine = Spawn(R"(
name: Canvas
Canvas: {}
children:
  - name: Button
    UiRect: {}
    FlareUiAnimation:
      flareRectTransform: Glint
      animationInfo: {duration: 0.5}
      minMaxPositionX: {minValue: -100, maxValue: 100}
      minMaxPositionY: {minValue: -10, maxValue: 30}
    children:
      - {name: Glint, UiRect: {}}
)");
  Run(0.2f);
  const Ref<UiRect> glint = shine->Find("Button/Glint")->Get<UiRect>();
  EXPECT_GT(glint->AnchoredPosition().x, -100);
  EXPECT_LT(glint->AnchoredPosition().x, 100);
  shine->Find("Button")->Get<FlareUiAnimation>()->StopAnimation();
  Run(1);
  // Stopping part way jumps to the maximum of both ranges instead of freezing the glint in
  // mid-sweep, and the second that passes shows that no new sweep starts.
  EXPECT_EQ(glint->AnchoredPosition(), Vec2(100, 30));
}

}  // namespace
}  // namespace toyshelf
