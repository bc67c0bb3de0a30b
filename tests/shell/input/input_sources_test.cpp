#include "shell/input/drag_controller.h"
#include "shell/input/tap_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragControllerTest : public AppTest {
 protected:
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
  drag->OnDrag({{100, 100}, {0, 10}});    // Exactly the threshold.
  EXPECT_THAT(positions, IsEmpty());

  drag->OnDrag({{100, 200}, {10, -20}});
  EXPECT_THAT(positions, ElementsAre(IsNear(Vec2(0.2f, 0.2f))));
  EXPECT_THAT(deltas, ElementsAre(IsNear(Vec2(0.04f, -0.06f))));
}

TEST_F(DragControllerTest, ScalesStepsByTheSensor) {
  drag->SetNewSensor({1, 1});
  drag->OnDrag({{0, 0}, {50, 100}});
  drag->SetDefaultSensor();
  drag->OnDrag({{0, 0}, {50, 100}});
  EXPECT_THAT(deltas, ElementsAre(IsNear(Vec2(0.1f, 0.1f)), IsNear(Vec2(0.2f, 0.3f))));
}

TEST_F(DragControllerTest, Ends) {
  drag->OnEndDrag({});
  EXPECT_EQ(ends, 1);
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

}  // namespace
}  // namespace toyshelf
