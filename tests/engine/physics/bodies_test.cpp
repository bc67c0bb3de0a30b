/*
 * Runs rigid bodies through simulated seconds and checks where they end up. Objects come from
 * short text descriptions or as crates one unit wide, and settled positions are compared within a
 * tolerance, as a solver comes to rest near a value rather than on it; bodies that must not move
 * at all are compared exactly. The floor's top is at y = 0, so a crate at rest has its centre at
 * 0.5.
 */
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace toyshelf {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, CrateFallsRestsAndSleepsOnTheFloor) {
  SpawnFloor();
  const Ref<SceneObject> crate = SpawnCrate({0, 3, 0});
  const Ref<Rigidbody> body = crate->Get<Rigidbody>();
  // Half a second of free fall covers about 1.23, so y should be near 1.77 and the speed near
  // -4.9; the limits leave wide room.
  Seconds(0.5f);
  EXPECT_LT(crate->Position().y, 2.5f);
  EXPECT_LT(body->Velocity().y, -1);

  Seconds(4);
  EXPECT_THAT(crate->Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
  EXPECT_LT(Angle(crate->Up(), kUp), 0.5f);
  EXPECT_TRUE(body->IsSleeping());

  // A trigger passing over it pushes nothing: it sees the crate, which goes on sleeping.
  const Ref<SceneObject> sensor =
      Spawn("{name: Sensor, position: [0, 0.5, 0], BoxCollider: {size: 1.5, isTrigger: true}}");
  int entered = 0;
  sensor->Get<BoxCollider>()->OnTriggerEnter.Subscribe(sensor.Get(),
                                                       [&](Ref<Collider>) { ++entered; });
  // Only coming into the world does it wake what it lies on, which soon sleeps again.
  for (int i = 0; i < 90; ++i) {
    // The sensor slides 0.005 * 89 = 0.445 in all and is 1.5 wide, so it never leaves the crate. A
    // second enter would mean that the overlap was lost and found again.
    sensor->SetPosition({0.005f * static_cast<float>(i), 0.5f, 0});
    Frames();
  }
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(body->IsSleeping());
  Destroy(sensor);

  // Moving its object wakes it and it falls again.
  crate->SetPosition({2, 2, 0});
  Seconds(2);
  EXPECT_THAT(crate->Position(), IsNear(Vec3(2, 0.5f, 0), 0.02f));
}

TEST_F(BodiesTest, ConvexMeshTakesItsRenderersShapeAndRests) {
  SpawnFloor();
  const Ref<SceneObject> block = Spawn(R"(
    name: Block
    position: [0, 2, 0]
    MeshRenderer: {mesh: {shape: box, size: [1, 0.4, 2], bevel: 0.05}}
    MeshCollider: {isConvex: true}
    Rigidbody: {}
  )");
  Seconds(3);
  // Half the mesh's height of 0.4; the collider names no mesh of its own.
  EXPECT_THAT(block->Position(), IsNear(Vec3(0, 0.2f, 0), 0.03f));
  EXPECT_TRUE(block->Get<Rigidbody>()->IsSleeping());
}

TEST_F(BodiesTest, TimeThatStandsStillMovesNothing) {
  const Ref<SceneObject> crate = SpawnCrate({0, 3, 0});
  Time::SetPaused(true);
  Seconds(1);
  // Compared exactly, because not a single step may have moved it.
  EXPECT_EQ(crate->Position(), Vec3(0, 3, 0));
  Time::SetPaused(false);
  Time::SetScale(0.5f);
  Seconds(1);
  // Half a second of falling: 9.81 / 2 * 0.5^2.
  EXPECT_NEAR(crate->Position().y, 3 - 1.23f, 0.1f);
}

TEST_F(BodiesTest, ForcesAndFieldsAct) {
  const Ref<SceneObject> crate = SpawnCrate({0, 0, 0});
  const Ref<Rigidbody> body = crate->Get<Rigidbody>();
  body->useGravity = false;
  body->mass = 2;
  Frames();
  // One step of 10 N on 2 kg.
  body->AddForce({10, 0, 0});
  Frames();
  EXPECT_NEAR(body->Velocity().x, 5.0f / 60, 1e-3f);
  body->AddTorque({0, 1, 0});
  Frames();
  EXPECT_GT(body->AngularVelocity().y, 0);

  // These replace what the force and the torque left, so one second at speed 1 ends at z = 1.
  body->SetVelocity({0, 0, 1});
  body->SetAngularVelocity({});
  Seconds(1);
  EXPECT_NEAR(crate->Position().z, 1, 0.05f);
  EXPECT_NEAR(crate->Position().y, 0, 1e-4f);

  body->isKinematic = true;
  Seconds(1);
  EXPECT_NEAR(crate->Position().z, 1, 0.05f);
}

TEST_F(BodiesTest, KinematicBodyPushesWhatItMovesInto) {
  SpawnFloor();
  const Ref<SceneObject> crate = SpawnCrate({0, 0.5f, 0});
  const Ref<SceneObject> pusher = SpawnCrate({-2, 0.5f, 0});
  pusher->Get<Rigidbody>()->isKinematic = true;
  Seconds(1);
  EXPECT_THAT(crate->Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
  // 90 moves of 0.03 take the pusher from -2 to 0.7. Its front is then at 1.2, so the crate's
  // centre should be near 1.7 or beyond.
  for (int frame = 0; frame < 90; ++frame) {
    pusher->Translate({0.03f, 0, 0});
    Frames();
  }
  EXPECT_THAT(pusher->Position(), IsNear(Vec3(0.7f, 0.5f, 0)));
  EXPECT_GT(crate->Position().x, 1.5f);
}

TEST_F(BodiesTest, BodyLeavesWithItsComponent) {
  SpawnFloor();
  const Ref<SceneObject> crate = SpawnCrate({0, 3, 0});
  Seconds(0.2f);
  DestroyImmediately(crate->Get<Rigidbody>());
  const Vec3 stopped = crate->Position();
  Seconds(1);
  EXPECT_EQ(crate->Position(), stopped);
  // Its collider stands still now, and stops others.
  const Ref<SceneObject> other = SpawnCrate({0, 5, 0});
  Seconds(2);
  // Two crates of size 1, one upon the other, have their centres 1 apart.
  EXPECT_NEAR(other->Position().y, stopped.y + 1, 0.02f);
}

TEST_F(BodiesTest, ColliderBeneathABodyIsPartOfItsShape) {
  SpawnFloor();
  const Ref<SceneObject> cart = Spawn(R"(
    name: Cart
    position: [0, 2, 0]
    Rigidbody: {}
    children:
      - {name: Left, position: [-1, 0, 0], BoxCollider: {}}
      - {name: Right, position: [1, 0, 0], scale: 0.5, BoxCollider: {}}
  )");
  Seconds(3);
  // It lands on the bigger box first and tips onto the smaller one.
  for (const char* side : {"Left", "Right"}) {
    EXPECT_NEAR(cart->Find(side)->Get<Collider>()->WorldBounds().min.y, 0, 0.02f) << side;
  }
  EXPECT_EQ(cart->Find("Right")->Get<Collider>()->AttachedRigidbody(), cart->Get<Rigidbody>());
}

TEST_F(BodiesTest, JointHoldsABodyToAPoint) {
  // The anchor is in the weight's own space: (1, 0, 0) + (-1, 0, 0) is the origin, which becomes
  // the fixed point. Limits of 180 degrees leave the swing free.
  const Ref<SceneObject> weight = Spawn(R"(
    name: Weight
    position: [1, 0, 0]
    Rigidbody: {}
    BoxCollider: {size: 0.2}
    Joint: {anchor: [-1, 0, 0], swingLimit: 180, twistLimit: 180}
  )");
  Seconds(4);
  // It swings below the point it hangs from, never further from it.
  EXPECT_NEAR(glm::distance(weight->Position(), Vec3()), 1, 0.05f);
  EXPECT_LT(weight->Position().y, -0.3f);
}

TEST_F(BodiesTest, IgnoredCollidersPassThroughEachOther) {
  SpawnFloor();
  const Ref<SceneObject> shelf =
      Spawn("{name: Shelf, position: [0, 2, 0], BoxCollider: {size: [4, 0.2, 4]}}");
  const Ref<SceneObject> ghost = SpawnCrate({0, 4, 0});
  const Ref<SceneObject> crate = SpawnCrate({1.5f, 4, 0});
  // Just this pair is let off: the ghost still meets the floor, and the other crate rests on the
  // shelf at 2.1 + 0.5 = 2.6.
  Physics::IgnoreCollision(ghost->Get<Collider>(), shelf->Get<Collider>());
  Seconds(3);
  EXPECT_NEAR(ghost->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate->Position().y, 2.6f, 0.02f);
}

}  // namespace
}  // namespace toyshelf
