/*
 * Drives the pointer over overlapping graphics and colliders and compares the order of events that
 * reach their listeners. A press looks for the topmost graphic that catches the pointer, then
 * climbs to the nearest object with a handler; where the UI catches nothing, the collider under
 * the pointer is asked instead. The logs are not cleared within a test, so later checks count on
 * top of earlier taps, at three events to a tap.
 */
#include "engine/ui/event_system.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_test.h"

namespace toyshelf {
namespace {

// Two overlapping squares in the middle of the screen; the front one is the later sibling.
constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Back
    UiRect: {sizeDelta: [200, 200]}
    Image: {}
  - name: Front
    UiRect: {sizeDelta: [100, 100]}
    Image: {}
    children:
      - name: Badge
        UiRect: {sizeDelta: [20, 20]}
        Image: {catchesPointer: false}
)";

constexpr Vec2 kMiddle{270, 480};
// Front reaches from 220 to 320 across and Back from 170 to 370, so 350 lies on Back alone.
constexpr Vec2 kBackOnly{270 + 80, 480};

class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() : canvas(Spawn(kCanvas)) {
    back = canvas->Find("Back")->Add<PointerLog>();
    front = canvas->Find("Front")->Add<PointerLog>();
  }

  Ref<SceneObject> canvas;
  Ref<PointerLog> back;
  Ref<PointerLog> front;
};

TEST_F(EventSystemTest, TheTopmostGraphicThatCatchesThePointerGetsThePress) {
  Tap(kMiddle);
  EXPECT_THAT(front->events, testing::ElementsAre("down", "up", "click"));
  EXPECT_THAT(back->events, testing::IsEmpty());
  Tap(kBackOnly);
  EXPECT_THAT(back->events, testing::ElementsAre("down", "up", "click"));
}

TEST_F(EventSystemTest, APressGoesToTheNearestHandlerAboveTheGraphicHit) {
  // Badge now takes the hit but has no handler of its own, so the press climbs to the log on
  // Front.
  canvas->Find("Front/Badge")->Get<Graphic>()->catchesPointer = true;
  Tap(kMiddle);
  EXPECT_THAT(front->events, testing::ElementsAre("down", "up", "click"));
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockAndHigherCanvasesDecide) {
  const Ref<SceneObject> frontObject = canvas->Find("Front");
  // With its group not blocking, Front is passed over as if it were not there, and the press falls
  // through to Back.
  frontObject->Add<CanvasGroup>([](CanvasGroup& group) { group.blocksPointer = false; });
  Tap(kMiddle);
  EXPECT_THAT(front->events, testing::IsEmpty());
  EXPECT_THAT(back->events, testing::ElementsAre("down", "up", "click"));

  const Ref<SceneObject> over = Spawn(R"(
name: Over
Canvas: {referenceResolution: [540, 960], sortingOrder: 5}
children:
  - name: Cover
    UiRect: {sizeDelta: [10, 10]}
    Graphic: {}
)");
  const Ref<PointerLog> cover = over->Find("Cover")->Add<PointerLog>();
  Tap(kMiddle);
  EXPECT_THAT(cover->events, testing::ElementsAre("down", "up", "click"));
  EXPECT_EQ(back->events.size(), 3u);
  // Sorting order outranks the order of spawning: at 5 the cover lies over the first canvas, at -1
  // beneath it. Back then gets its second set of three events.
  over->Get<Canvas>()->sortingOrder = -1;
  Tap(kMiddle);
  EXPECT_EQ(back->events.size(), 6u);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverWhatWasPressed) {
  Press(kMiddle);
  // This point is 780 high, well above Front's top edge at 530, so the release brings an up but no
  // click.
  MoveTo(kMiddle + Vec2(0, 300));
  Release(kMiddle + Vec2(0, 300));
  // Its own drag handler took the drag, so the press held.
  EXPECT_THAT(front->events, testing::ElementsAre("down", "begin", "drag", "up", "end"));
  EXPECT_EQ(front->dragged, Vec2(0, 300));
}

TEST_F(EventSystemTest, ADragOnAnotherObjectLetsThePressGo) {
  const Ref<SceneObject> badge = canvas->Find("Front/Badge");
  badge->Get<Graphic>()->catchesPointer = true;
  const Ref<Button> button = badge->Add<Button>();
  int clicks = 0;
  button->OnClick.Subscribe(&listener, [&] { ++clicks; });
  // Button takes the press and Front's log takes the drag, which is why Front hears no down.
  // Moving four pixels is too little to begin a drag.
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(4, 0));
  EXPECT_THAT(front->events, testing::IsEmpty());
  MoveTo(kMiddle + Vec2(30, 0));
  MoveTo(kMiddle + Vec2(31, 0));
  Release(kMiddle + Vec2(31, 0));
  EXPECT_THAT(front->events, testing::ElementsAre("begin", "drag", "drag", "end"));
  // From where the pointer was in the frame before the drag began.
  EXPECT_EQ(front->dragged, Vec2(27, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, WhileTheNewestSystemIsDisabledNothingHearsThePointer) {
  const Ref<SceneObject> second = Spawn("name: Second\nEventSystem: {}");
  // The older system does not step in for a disabled newer one. Only once the newer one is
  // destroyed does the pointer work again.
  second->Get<EventSystem>()->SetEnabled(false);
  Tap(kMiddle);
  EXPECT_THAT(front->events, testing::IsEmpty());

  Press(kMiddle);
  // Enabled between press and release, the system sees a release whose press it did not take, so
  // no up or click follows.
  second->Get<EventSystem>()->SetEnabled(true);
  Release(kMiddle);
  EXPECT_THAT(front->events, testing::IsEmpty());

  Destroy(second);
  Frame();
  Tap(kMiddle);
  EXPECT_THAT(front->events, testing::ElementsAre("down", "up", "click"));
}

TEST_F(EventSystemTest, WhatTheUiMissesGoesToTheColliderUnderThePointer) {
  // The camera looks along positive z, so from -10 it faces the crate at the origin.
  Spawn("name: Eye\nCamera: {isMain: true}\nposition: [0, 0, -10]");
  const Ref<SceneObject> crate = Spawn("name: Crate\nBoxCollider: {size: [2, 2, 2]}");
  const Ref<SceneObject> lid = Spawn("name: Lid\nposition: [0, 1, 0]", crate);
  const Ref<PointerLog> onCrate = crate->Add<PointerLog>();
  lid->Add<BoxCollider>();

  Tap(kMiddle);
  EXPECT_EQ(front->events.size(), 3u);
  EXPECT_THAT(onCrate->events, testing::IsEmpty());
  // This corner is clear of both the UI and the crate.
  Tap(Vec2(20, 20));
  EXPECT_THAT(onCrate->events, testing::IsEmpty());

  // Off the UI but on the crate's lid, whose parent listens.
  canvas->SetActive(false);
  Tap(kMiddle + Vec2(0, 30));
  EXPECT_THAT(onCrate->events, testing::ElementsAre("down", "up", "click"));

  canvas->SetActive(true);
  // A graphic that shares the pointer keeps its own events and lets the collider behind it have
  // them too, so both logs go from three to six.
  canvas->Find("Front")->Get<Graphic>()->sharesPointer = true;
  Tap(kMiddle);
  EXPECT_EQ(front->events.size(), 6u);
  EXPECT_EQ(onCrate->events.size(), 6u);
}

}  // namespace
}  // namespace toyshelf
