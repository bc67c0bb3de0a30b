/*
 * Tests routines, coroutines that a component starts and that the frame loop resumes. Counter
 * offers one that ticks every frame, one that waits for a time and two that fail, and the tests
 * count ticks and frames to see when each ran. A weak pointer into the ticking routine's own frame
 * tells whether that routine has really been freed.
 */
#include <memory>

#include "support/app_test.h"

namespace toyshelf {
namespace {

/// Counts the frames it runs, and how long it waited.
class Counter final : public Component {
 public:
  AnyRef Begin() { return StartRoutine(Count()); }
  void BeginWaiting(float seconds) { StartRoutine(WaitFor(seconds)); }
  void BeginFaulty() {
    StartRoutine(Fail());
    StartRoutine(FailWaiting());
  }

  int ticks = 0;
  int framesWaited = -1;
  /// Held by the routine's frame: it expires when the routine dies.
  std::weak_ptr<int> life;

 private:
  Routine Count() {
    const auto alive = std::make_shared<int>();
    life = alive;
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine WaitFor(float seconds) {
    const int start = Time::Frame();
    co_await Seconds(seconds);
    framesWaited = Time::Frame() - start;
  }
  Routine Fail() {
    // This tick is counted; the next frame then follows an empty Ref, so the second one is not
    // reached.
    ++ticks;
    co_await NextFrame();
    *Ref<Counter>();
    ++ticks;
  }
  Routine FailWaiting() {
    // Here the fault arises in the condition being waited for, not in the routine's body, and must
    // end the routine just the same.
    co_await Wait{[] { return Ref<Counter>()->ticks > 0; }};
    ++ticks;
  }
};

REGISTER_COMPONENT(Counter);

class RoutineTest : public AppTest {
 protected:
  Ref<Counter> counter = SceneObject::Create("Counter")->Add<Counter>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
  counter->Begin();
  // The body runs up to its first co_await inside StartRoutine, so there is one tick before any
  // frame. Three frames then make 4.
  EXPECT_EQ(counter->ticks, 1);
  Step(3);
  EXPECT_EQ(counter->ticks, 4);
}

TEST_F(RoutineTest, PausesWhileTheObjectIsInactiveAndStops) {
  const AnyRef routine = counter->Begin();
  counter->object->SetActive(false);
  Step(3);
  // Inactivity suspends the routine without ending it: the count stays at 1 and goes on to 2
  // afterwards.
  EXPECT_EQ(counter->ticks, 1);
  counter->object->SetActive(true);
  Step();
  EXPECT_EQ(counter->ticks, 2);

  counter->StopRoutine(routine);
  Step();
  EXPECT_EQ(counter->ticks, 2);
  EXPECT_TRUE(counter->life.expired());
}

TEST_F(RoutineTest, DiesWithItsComponent) {
  counter->Begin();
  // Copied out first, because the counter that holds it is gone after the Step.
  const std::weak_ptr<int> life = counter->life;
  Destroy(counter->object);
  Step();
  EXPECT_TRUE(counter.IsGone());
  EXPECT_TRUE(life.expired());
  EXPECT_TRUE(Faults::Take().empty());
}

TEST_F(RoutineTest, WaitsInScaledTime) {
  counter->BeginWaiting(0.5f);
  Run(0.5f);
  EXPECT_EQ(counter->framesWaited, 30);

  Time::SetScale(2);
  counter->BeginWaiting(0.5f);
  Run(0.5f);
  // A frame is a sixtieth of a second, so half a second took 30 frames above. At double speed each
  // frame counts twice, and 15 are enough.
  EXPECT_EQ(counter->framesWaited, 15);
}

TEST_F(RoutineTest, AFaultEndsTheRoutineAlone) {
  counter->BeginFaulty();
  counter->Begin();
  Step(3);
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("absent Counter"),
                                                   testing::HasSubstr("absent Counter")));
  // Fail ticks once and FailWaiting not at all. Count ticks once when begun and once in each of
  // the 3 frames: 1 + 1 + 3 = 5.
  EXPECT_EQ(counter->ticks, 2 + 3);
}

}  // namespace
}  // namespace toyshelf
