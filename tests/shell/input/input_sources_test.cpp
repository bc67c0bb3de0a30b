/*
 * Checks the pointer handlers by calling them directly with made-up pointer data, and noting what
 * their events report. The drag controller turns pixels into shares of the screen, drops small
 * steps and scales the rest by its sensor; in its other mode it reports how far the point under
 * the finger moved on a plane. The drag and tap events are static and so heard from any
 * controller, while a local touch controller's events belong to that one object.
 */
#include "engine/render/camera.h"
#include "shell/input/drag_controller.h"
#include "shell/input/local_touch_controller.h"
#include "shell/input/tap_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragControllerTest : public AppTest {
 protected:
  // The screen size goes into `setup` before the relaunch, since an app takes its setup when it is
  // made. At 500 by 1000 pixels a finger at (250, 500) is reported as (0.5, 0.5).
  DragControllerTest() {
    setup.screenSize = {500, 1000};
    Relaunch();
    drag = Spawn(R"(
      name: Drag
      DragController: {usualSensor: [2, 3], minDragForActive: 0.01, defaultZOffset: 0.2}
    )")
               ->Get<DragController>();
    DragController::OnDragBegin.Subscribe(&listener, [this](Vec2 at) { begins.push_back(at); });
    DragController::OnProcessDrag.Subscribe(&listener, [this](Vec2 at, Vec2 delta) {
      positions.push_back(at);
      deltas.push_back(delta);
    });
    DragController::OnDragEnd.Subscribe(&listener, [this] { ++ends; });
  }

  Ref<DragController> drag;
  std::vector<Vec2> begins;
  std::vector<Vec2> positions;
  std::vector<Vec2> deltas;
  int ends = 0;
};

// Only the direction of the first movement counts: (1, 0) and (0, -300) both give a step of 0.2,
// the authored defaultZOffset, and no movement gives no step.
TEST_F(DragControllerTest, BeginsWithAStepOfTheFirstLength) {
  // However fast the finger, and whether or not it moved.
  drag->OnBeginDrag({{250, 500}, {1, 0}});
  drag->OnBeginDrag({{250, 500}, {0, -300}});
  drag->OnBeginDrag({{250, 500}, {0, 0}});
  EXPECT_THAT(begins, ElementsAre(IsNear(Vec2(0.5f, 0.5f)), IsNear(Vec2(0.5f, 0.5f)),
                                  IsNear(Vec2(0.5f, 0.5f))));
  EXPECT_THAT(deltas,
              ElementsAre(IsNear(Vec2(0.2f, 0)), IsNear(Vec2(0, -0.2f)), IsNear(Vec2(0, 0))));
}

TEST_F(DragControllerTest, DropsStepsUpToTheThreshold) {
  drag->OnDrag({{100, 100}, {2.5f, 0}});  // Half a percent of the width.
  // The threshold is held against the share of the screen before the sensor scales it: 10 / 1000
  // is 0.01 and is dropped, though times 3 it would be 0.03.
  drag->OnDrag({{100, 100}, {0, 10}});    // Exactly the threshold.
  EXPECT_THAT(positions, IsEmpty());

  drag->OnDrag({{100, 200}, {10, -20}});
  EXPECT_THAT(positions, ElementsAre(IsNear(Vec2(0.2f, 0.2f))));
  // The shares are 10 / 500 = 0.02 and -20 / 1000 = -0.02, then times the sensor's 2 and 3.
  EXPECT_THAT(deltas, ElementsAre(IsNear(Vec2(0.04f, -0.06f))));
}

TEST_F(DragControllerTest, ScalesStepsByTheSensor) {
  drag->SetNewSensor({1, 1});
  drag->OnDrag({{0, 0}, {50, 100}});
  // This brings back the authored sensor of (2, 3), so the same 0.1 by 0.1 movement now gives 0.2
  // and 0.3.
  drag->SetDefaultSensor();
  drag->OnDrag({{0, 0}, {50, 100}});
  EXPECT_THAT(deltas, ElementsAre(IsNear(Vec2(0.1f, 0.1f)), IsNear(Vec2(0.2f, 0.3f))));
}

TEST_F(DragControllerTest, Ends) {
  drag->OnEndDrag({});
  EXPECT_EQ(ends, 1);
}

// The camera looks down at the ground, whose top is at 0, from above and behind; the plane is laid
// half a unit above the ground object's middle, one above the ground that the ray hits.
TEST_F(DragControllerTest, UnderTheFingerFollowsThePointOnThePlane) {
  const Ref<SceneObject> scene = Spawn(R"(
    name: Table
    children:
      - {name: Eye, position: [0, 10, -10], angles: [45, 0, 0], Camera: {}}
      - {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
      - name: Drag
        DragController:
          {minDragForActive: 0.01, mainCamera: Eye, dragGroundObject: Ground, layerMask: all}
  )");
  const Ref<DragController> underFinger = scene->Find("Drag")->Get<DragController>();
  const Ref<Camera> eye = scene->Find("Eye")->Get<Camera>();
  // Finds where the ray through a pixel meets height 1, by solving origin.y + t * direction.y = 1
  // for t. The middle of the screen looks down at 45 degrees from (0, 10, -10), so it drops 9,
  // goes 9 forward and lands at x 0, z -1.
  const auto OnPlane = [&](Vec2 pixels) {
    const Ray ray = eye->ScreenPointToRay(pixels);
    const Vec3 point = ray.At((1 - ray.origin.y) / ray.direction.y);
    return Vec2(point.x, point.z);
  };
  *DragController::UseUnderFingerDrag = true;
  underFinger->SetYPositionToPlane(0.5f);
  Step();

  underFinger->OnBeginDrag({{250, 500}, {0, 0}});
  underFinger->OnDrag({{300, 600}, {50, 100}});
  underFinger->OnDrag({{300, 600}, {1, 1}});       // Under the threshold: dropped as ever.
  underFinger->OnDrag({{250, 1000}, {-50, 400}});  // Over the sky: no step.
  underFinger->OnDrag({{250, 500}, {0, -500}});
  // One step each for the beginning, the first move, the sky and the way back; the move of one
  // pixel raised nothing.
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_THAT(deltas[1], IsNear(OnPlane({300, 600}) - OnPlane({250, 500}), 1e-3f));
  EXPECT_EQ(deltas[2], Vec2(0));
  // The step back starts from the last point found on the plane, at (300, 600), so the time over
  // the sky loses no distance.
  EXPECT_THAT(deltas[3], IsNear(OnPlane({250, 500}) - OnPlane({300, 600}), 1e-3f));
}

class TapControllerTest : public AppTest {};

TEST_F(TapControllerTest, RaisesDownUpAndClick) {
  const Ref<TapController> tap = Spawn("{name: Tap, TapController: {}}")->Get<TapController>();
  std::vector<std::string> heard;
  TapController::OnDown.Subscribe(&listener, [&] { heard.push_back("down"); });
  TapController::OnUp.Subscribe(&listener, [&] { heard.push_back("up"); });
  TapController::OnClick.Subscribe(&listener, [&] { heard.push_back("click"); });
  tap->OnPointerDown({});
  tap->OnPointerUp({});
  tap->OnPointerClick({});
  EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_F(TapControllerTest, ALocalControllerTellsOnlyItsOwnListeners) {
  const Ref<SceneObject> pads = Spawn(R"(
    name: Pads
    children: [{name: Left, LocalTouchController: {}}, {name: Right, LocalTouchController: {}}]
  )");
  const Ref<LocalTouchController> left = pads->Find("Left")->Get<LocalTouchController>();
  const Ref<LocalTouchController> right = pads->Find("Right")->Get<LocalTouchController>();
  std::vector<std::string> heard;
  left->OnTouchDown.Subscribe(&listener, [&] { heard.push_back("left down"); });
  left->OnTouchUp.Subscribe(&listener, [&] { heard.push_back("left up"); });
  right->OnTouchDown.Subscribe(&listener, [&] { heard.push_back("right down"); });
  left->OnPointerDown({});
  left->OnPointerUp({});
  EXPECT_THAT(heard, ElementsAre("left down", "left up"));
}

}  // namespace
}  // namespace toyshelf
