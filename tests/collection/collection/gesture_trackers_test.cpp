/*
 * Sends finger drags and direct pointer events to the swipe and rotate trackers and records what
 * they report. The fixture lays both over the whole screen and subscribes to the swipes; the
 * rotate tracker starts inactive and is switched on by its own test. A swipe is reported as one
 * direction, opposite to the finger's movement, while rotation is passed on step by step.
 */
#include <vector>

#include "collection/collection/rotate_gesture_tracker.h"
#include "collection/collection/swipe_gesture_tracker.h"
#include "engine/input/input_feed.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Directions combine: a diagonal is two of them joined with |, and None is the answer for a drag
// too short.
constexpr SwipeDirection L = SwipeDirection::Left, R = SwipeDirection::Right,
                         U = SwipeDirection::Up, D = SwipeDirection::Down,
                         None = SwipeDirection::None;

class GestureTrackersTest : public AppTest {
 protected:
  GestureTrackersTest() {
    Spawn("{name: Events, EventSystem: {}}");
    screen = Spawn(R"(
name: Screen
Canvas: {referenceResolution: [1080, 1920]}
UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
children:
  - name: Swipe
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    Graphic: {color: "#00000000"}
    SwipeGestureTracker: {_graphic: .}
  - name: Rotate
    active: false
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    Graphic: {color: "#00000000"}
    RotateGestureTracker: {}
)");
    swipe = screen->Find("Swipe")->Get<SwipeGestureTracker>();
    swipe->SwipeReceived.Subscribe(&listener,
                                   [this](SwipeDirection way) { swipes.push_back(way); });
    Step();
  }

  /// A finger goes down at `from`, moves through `steps` and lifts at the last.
  void Drag(Vec2 from, const std::vector<Vec2>& steps) {
    InputFeed::Finger(0, TouchPhase::Began, from);
    Step();
    for (const Vec2& at : steps) {
      InputFeed::Finger(0, TouchPhase::Moved, at);
      Step();
    }
    // Reads the last step, so the list must not be empty.
    InputFeed::Finger(0, TouchPhase::Ended, steps.back());
    Step();
  }

  Ref<SceneObject> screen;
  Ref<SwipeGestureTracker> swipe;
  std::vector<SwipeDirection> swipes;
};

TEST_F(GestureTrackersTest, ASwipeNamesTheSideTheFingerUncovers) {
  struct Case {
    Vec2 to;
    SwipeDirection expected;
  };
  // With a threshold of 90 each axis is judged alone: (60, 100) passes on y only and gives Down,
  // (100, 100) passes on both, and exactly 90 is enough while 89 is not. A larger y is further up.
  for (const Case& item : {Case{{60, 100}, D}, Case{{100, 100}, L | D}, Case{{-90, 0}, R},
                           Case{{0, -90}, U}, Case{{89, -89}, None}, Case{{-120, -95}, R | U}}) {
    EXPECT_EQ(SwipeGestureTracker::ProcessSwipe({500, 500}, Vec2(500) + item.to, 90), item.expected)
        << item.to.x << "," << item.to.y;
  }
}

TEST_F(GestureTrackersTest, OneDragGivesAtMostOneSwipeAndSmallDragsNone) {
  // The move to 540 is too short, the one to 640 crosses the threshold sideways only, and the last
  // would qualify on both axes had the drag not reported already.
  Drag({500, 800}, {{540, 820}, {640, 830}, {900, 1200}});
  EXPECT_THAT(swipes, ElementsAre(L)) << "later steps and the end add nothing";
  swipes.clear();
  Drag({500, 800}, {{520, 810}, {580, 860}});
  EXPECT_THAT(swipes, IsEmpty());

  swipe->Disable();
  Drag({500, 800}, {{700, 800}, {900, 800}});
  EXPECT_THAT(swipes, IsEmpty());
  swipe->Enable();
  Drag({500, 800}, {{500, 700}, {500, 600}});
  EXPECT_THAT(swipes, ElementsAre(U));
}

TEST_F(GestureTrackersTest, TheAuthoredThresholdHoldsOnlyWhenFixed) {
  const Ref<SceneObject> fixed =
      Spawn("{name: Fixed, UiRect: {}, Graphic: {}, SwipeGestureTracker: {_fixThreshold: true}}");
  std::vector<SwipeDirection> got;
  fixed->Get<SwipeGestureTracker>()->SwipeReceived.Subscribe(
      &listener, [&](SwipeDirection way) { got.push_back(way); });
  // The handlers are called directly with events made here, so the result doesn't depend on touch
  // input reaching this object.
  PointerEvent event;
  event.position = {0, 0};
  fixed->Get<SwipeGestureTracker>()->OnBeginDrag(event);
  event.position = {6, 0};
  fixed->Get<SwipeGestureTracker>()->OnDrag(event);
  EXPECT_THAT(got, ElementsAre(L)) << "five pixels is the authored threshold";

  swipe->OnBeginDrag({{0, 0}});
  swipe->OnEndDrag({{80, 0}});
  EXPECT_THAT(swipes, IsEmpty()) << "ninety unless fixed";
}

TEST_F(GestureTrackersTest, TheRotateTrackerReportsEachStepOfADrag) {
  // Both trackers cover the same screen area, so the swipe tracker is turned off before the rotate
  // tracker takes over.
  swipe->Disable();
  const Ref<SceneObject> object = screen->Find("Rotate");
  object->SetActive(true);
  const Ref<RotateGestureTracker> rotate = object->Get<RotateGestureTracker>();
  std::vector<Vec2> steps;
  int started = 0, completed = 0, clicks = 0;
  rotate->DragStarted.Subscribe(&listener, [&] { ++started; });
  rotate->DragCompleted.Subscribe(&listener, [&] { ++completed; });
  rotate->ClickReceived.Subscribe(&listener, [&] { ++clicks; });
  rotate->RotationReceived.Subscribe(&listener,
                                     [&](float dx, float dy) { steps.emplace_back(dx, dy); });
  Step();
  // The reported steps run from (560, 800) to (600, 780), which is (40, -20); the first 60 pixels
  // only start the drag.
  Drag({500, 800}, {{560, 800}, {600, 780}});
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  ASSERT_FALSE(steps.empty());
  Vec2 total(0);
  for (const Vec2& step : steps) total += step;
  // The drag begins at the first move, so the steps add up from there.
  EXPECT_EQ(total, Vec2(40, -20));

  rotate->Disable();
  steps.clear();
  Drag({500, 800}, {{560, 800}, {600, 780}});
  EXPECT_THAT(steps, IsEmpty());
  // Covers both drags: neither the reported one nor the one made while disabled may pass for a
  // click.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace toyshelf
