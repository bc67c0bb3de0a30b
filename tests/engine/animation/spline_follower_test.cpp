/*
 * Sends a rider along a spline path and checks where it is, where it faces and when it reports its
 * end. The fixture lays a straight path 2 long on an object raised by 1, and each test then sets a
 * duration, a speed or a fraction.
 */
#include "engine/animation/spline_follower.h"

#include "support/app_test.h"

namespace toyshelf {
namespace {

class SplineFollowerTest : public AppTest {
 protected:
  SplineFollowerTest() {
    path = Spawn("name: Path\nposition: [0, 1, 0]\nSplinePath: {points: [[0, 0, 0], [2, 0, 0]]}")
               ->Get<SplinePath>();
    rider = Spawn("name: Rider")->Add<SplineFollower>([this](SplineFollower& follower) {
      follower.spline = path;
      follower.turnsAlong = true;
    });
    rider->OnEnd.Subscribe(&listener, [this] { ++ends; });
  }

  Ref<SplinePath> path;
  Ref<SplineFollower> rider;
  int ends = 0;
};

TEST_F(SplineFollowerTest, FollowsOverADurationAndSaysWhenItEnds) {
  rider->duration = 1;
  Run(0.5f);
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(1, 1, 0), 0.03f));
  EXPECT_THAT(rider->object->Forward(), IsNear(kRight));
  // Runs past the end: the rider stays there, stops following and reports it once.
  Run(1);
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(2, 1, 0)));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(rider->isFollowing);
}

TEST_F(SplineFollowerTest, FollowsAtASpeedOrByAFraction) {
  rider->speed = 4;
  Run(0.25f);
  // Speed is in units a second: 4 * 0.25 = 1.
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(1, 1, 0), 0.05f));
  // Following is turned off so that only SetPercent moves the rider.
  rider->isFollowing = false;
  rider->SetPercent(0.25f);
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(0.5f, 1, 0)));

  // Points given in the world stay there when the path is moved under another object.
  path->SetWorldPoints({{0, 0, 0}, {0, 0, 4}});
  rider->SetPercent(1);
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(0, 0, 4)));
  // The path goes from height 1 to 2, and its points go along, so the end rises from 0 to 1.
  path->object->SetPosition({0, 2, 0});
  rider->SetPercent(1);
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(0, 1, 4)));
  // Reaching the end through SetPercent raises no event.
  EXPECT_EQ(ends, 0);
}

TEST_F(SplineFollowerTest, NoDurationAndNoLengthEndAtOnce) {
  // A single point makes a path without length, which is finished in the first step.
  path->SetPoints({{3, 0, 0}});
  Step();
  EXPECT_THAT(rider->object->Position(), IsNear(Vec3(3, 1, 0)));
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace toyshelf
