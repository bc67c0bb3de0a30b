/*
 * Checks that a relaunched app keeps nothing of the one before, and that a run can be repeated
 * exactly from its seed and fixed step. Tests change the fixture's setup and then relaunch, since
 * a new app is what takes it up. A component that moves at random serves as the probe for
 * repeatability.
 */
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

AppLocal<std::vector<int>> notes;
AppLocal<int> counter{7};

/// Wanders at random and, now and then, starts a tween.
class Wanderer final : public Component {
 public:
  void Describe(Fields& fields) override { fields("speed", speed); }

  float speed = 1;

 private:
  void OnUpdate() override {
    object->Translate(Vec3(Random::Shared().Float(-1, 1), 0, 0) * speed * Time::Delta());
    // One frame in twenty on average draws two more numbers for a tween. The number of draws thus
    // depends on earlier ones, so a single stray draw shifts the whole path after it.
    if (Random::Shared().Int(0, 20) == 0) {
      tween::MoveY(object, Random::Shared().Float(0, 5), Random::Shared().Float(0, 1));
    }
  }
};

REGISTER_COMPONENT(Wanderer);

class AppRun : public AppTest {
 protected:
  std::vector<Vec3> Wander(int frames) {
    const Ref<SceneObject> object = Spawn("{name: W, Wanderer: {speed: 3}}");
    std::vector<Vec3> path;
    for (int i = 0; i < frames; ++i) {
      Step();
      path.push_back(object->Position());
    }
    return path;
  }
};

TEST_F(AppRun, ASecondAppStartsAsAFreshLaunchDoes) {
  notes->push_back(1);
  counter = 9;
  SceneObject::Create("Left over");
  // Five steps at triple speed pass only 0.25 seconds, so this is still waiting at the relaunch.
  // Running 2 seconds afterwards would set it off if it had survived.
  tween::After(1, [] { notes->push_back(2); });
  Time::SetScale(3);
  Step(5);

  Relaunch();
  EXPECT_THAT(*notes, testing::IsEmpty());
  EXPECT_EQ(*counter, 7);
  EXPECT_EQ(Scenes::ObjectCount(), 0);
  EXPECT_EQ(Time::Frame(), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::Elapsed(), 0);
  Run(2);
  EXPECT_THAT(*notes, testing::IsEmpty());
}

TEST_F(AppRun, ASeedAndAFixedStepRepeatExactly) {
  const std::vector<Vec3> first = Wander(120);
  Relaunch();
  EXPECT_EQ(Wander(120), first);

  setup.seed = 2;
  Relaunch();
  EXPECT_NE(Wander(120), first);
}

TEST_F(AppRun, TheDateComesFromTheSetup) {
  const DateTime day{std::chrono::sys_days{std::chrono::year{2030} / 1 / 2}};
  setup.calendar = [day] { return day; };
  Relaunch();
  EXPECT_EQ(Time::Date(), day);
}

TEST_F(AppRun, TimeScalesAndPauses) {
  Step();
  Time::SetScale(0.5f);
  EXPECT_FLOAT_EQ(Time::Delta(), kFrame);
  Step();
  // A new scale shows in the delta from the next step on, not at once. The four steps add 1, 0.5,
  // 0 and 0.5 frames of scaled time, hence 2 below, against 4 unscaled.
  EXPECT_FLOAT_EQ(Time::Delta(), kFrame / 2);
  Time::SetPaused(true);
  Step();
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), kFrame);
  Time::SetPaused(false);
  Step();
  EXPECT_FLOAT_EQ(Time::Delta(), kFrame / 2);
  EXPECT_NEAR(Time::Elapsed(), 2.0 * kFrame, 1e-6);
  EXPECT_NEAR(Time::UnscaledElapsed(), 4.0 * kFrame, 1e-6);
  EXPECT_EQ(Time::Frame(), 4);
}

TEST(Random, RepeatsForASeedAndKeepsToItsRanges) {
  Random a(5);
  Random b(5);
  for (int i = 0; i < 1000; ++i) {
    const int drawn = a.Int(2, 5);
    ASSERT_EQ(drawn, b.Int(2, 5));
    ASSERT_GE(drawn, 2);
    ASSERT_LT(drawn, 5);
    const float value = a.Float(-1, 1);
    ASSERT_EQ(value, b.Float(-1, 1));
    ASSERT_GE(value, -1);
    ASSERT_LE(value, 1);
  }
  // The upper bound of Int is exclusive, so -5 to -4 can only give -5. An empty range gives its
  // lower bound.
  EXPECT_EQ(a.Int(3, 3), 3);
  EXPECT_EQ(a.Int(-5, -4), -5);
}

}  // namespace
}  // namespace toyshelf
