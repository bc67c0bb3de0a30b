/*
 * Checks movement along a path of points and two components that follow an object's own movement.
 * The path helper is a plain function of time, while the followers compare positions between
 * frames, so their tests move the walker and then let time pass. Both followers act only once
 * started.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "shell/helpers/linear_movement.h"
#include "shell/helpers/movement_followers.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

TEST(LinearMovementTest, AWalkerFollowsTheSegmentsAndStopsAtTheEnd) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  EXPECT_FLOAT_EQ(LinearMovement::AllPositionDistance(points), 2);
  const struct {
    float time;
    Vec3 expected;
    int index;
  } cases[] = {
      {-1, {0, 0, 0}, 0}, {0.5f, {0.5f, 0, 0}, 1}, {1.5f, {1, 0, 0.5f}, 2}, {5, {1, 0, 1}, 2}};
  for (const auto& c : cases) {
    // Starts at a value no row expects, so the call has to set it. The index is the point being
    // walked to: at speed 1, 1.5 s is halfway along the second segment, heading for point 2.
    int index = -1;
    EXPECT_THAT(LinearMovement::PositionBytTime(points, c.time, 1, index), IsNear(c.expected))
        << c.time;
    EXPECT_EQ(index, c.index) << c.time;
  }
}

class MovementFollowersTest : public AppTest {};

TEST_F(MovementFollowersTest, ABodyTurnsToItsHeadingOnlyWhileStarted) {
  const Ref<SceneObject> walker = Spawn(R"(
name: Walker
Rigidbody: {isKinematic: true}
BoxCollider: {}
UpdateAngleByPosition: {mainRigidbody: ., rotateDuration: 0.1}
)");
  const Ref<UpdateAngleByPosition> turner = walker->Get<UpdateAngleByPosition>();
  walker->Translate({1, 0, 0});
  Run(0.3f);
  EXPECT_NEAR(walker->EulerAngles().y, 0, 1e-3f) << "turned before it was started";

  turner->StartUpdateAngle();
  walker->Translate({1, 0, 0});
  // Longer than the rotateDuration of 0.1 s, so the turn is complete. Moving along +x means a
  // heading of 90 degrees.
  Run(0.3f);
  EXPECT_NEAR(walker->EulerAngles().y, 90, 0.1f);

  turner->StopUpdateAngle();
  // Would turn the walker to 180 degrees if it were still following.
  walker->Translate({0, 0, -1});
  Run(0.3f);
  EXPECT_NEAR(walker->EulerAngles().y, 90, 0.1f);
}

TEST_F(MovementFollowersTest, TheAnimatorKeepsPaceWithTheGroundSpeedAlone) {
  const Ref<SceneObject> walker = Spawn(R"(
name: Walker
Animator: {}
UpdateAnimatorSpeedByPosition: {animator: ., speedCoefficient: 0.5}
)");
  const Ref<Animator> animator = walker->Get<Animator>();
  walker->Get<UpdateAnimatorSpeedByPosition>()->StartUpdateSpeed();
  walker->Translate({3, 5, 4});  // The climb does not count.
  Step();
  // The ground distance of (3, 4) is 5, times 0.5 gives 2.5. Counting the climb would give about
  // 3.5.
  EXPECT_FLOAT_EQ(animator->speed, 2.5f);
  Step();  // Standing still keeps the last pace.
  EXPECT_FLOAT_EQ(animator->speed, 2.5f);
}

}  // namespace
}  // namespace toyshelf
