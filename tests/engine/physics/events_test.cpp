/*
 * Listens to what the physics reports while bodies move: triggers entered and left, and
 * collisions, with handlers that may destroy objects in the middle of it. Handlers write into
 * local variables, which the tests compare after some frames have run. Destroying comes in two
 * forms, at once or when the frame ends, and a Ref turns false when its object is gone.
 */
#include "physics_test.h"

namespace toyshelf {
namespace {

using EventsTest = PhysicsTest;

TEST_F(EventsTest, TriggerHearsWhatComesInAndGoesOut) {
  SpawnFloor();
  const Ref<Collider> trigger =
      Spawn("{name: Gate, position: [0, 3, 0], BoxCollider: {isTrigger: true, size: [4, 1, 4]}}")
          ->Get<Collider>();
  std::vector<std::string> heard;
  trigger->OnTriggerEnter.Subscribe(
      &listener, [&](Ref<Collider> other) { heard.push_back("enter " + other->object->name); });
  trigger->OnTriggerExit.Subscribe(&listener, [&](Ref<Collider> other) {
    // The Ref is empty when the collider was destroyed while inside, so there is no name to ask
    // for.
    heard.push_back(other ? "exit " + other->object->name : "exit gone");
  });
  const Ref<SceneObject> crate = SpawnCrate({0, 6, 0});
  Seconds(3);
  // It falls through without being slowed and lies on the floor.
  EXPECT_THAT(heard, testing::ElementsAre("enter Crate", "exit Crate"));
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);

  // A collider that goes away while inside leaves too.
  const Ref<SceneObject> held = SpawnCrate({1, 3, 0});
  // A kinematic body does not fall, so it stays inside the gate until it is destroyed.
  held->Get<Rigidbody>()->isKinematic = true;
  held->name = "Held";
  Frames(2);
  DestroyImmediately(held);
  Frames(2);
  EXPECT_THAT(heard, testing::ElementsAre("enter Crate", "exit Crate", "enter Held", "exit gone"));
}

TEST_F(EventsTest, CollisionsAreHeardByBothAndTheirBodies) {
  const Ref<SceneObject> floor = SpawnFloor();
  const Ref<SceneObject> crate = SpawnCrate({0, 2, 0});
  std::vector<std::string> heard;
  floor->Get<Collider>()->OnCollisionEnter.Subscribe(&listener, [&](const Collision& collision) {
    heard.push_back("floor met " + collision.other->object->name);
  });
  crate->Get<Rigidbody>()->OnCollisionEnter.Subscribe(&listener, [&](const Collision& collision) {
    heard.push_back("crate met " + collision.other->object->name);
    EXPECT_NEAR(collision.point.y, 0, 0.05f);
  });
  Seconds(3);
  // Each side hears of it once; which comes first is left open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("floor met Crate", "crate met Floor"));
}

TEST_F(EventsTest, HandlerMayDestroyWhatItHears) {
  const Ref<SceneObject> floor = SpawnFloor();
  const Ref<SceneObject> first = SpawnCrate({-2, 1, 0});
  const Ref<SceneObject> second = SpawnCrate({2, 1, 0});
  // Each lands in the same step; the first handler takes both away at once.
  int heard = 0;
  for (const Ref<SceneObject>& crate : {first, second}) {
    crate->Get<Rigidbody>()->OnCollisionEnter.Subscribe(&listener, [&, crate] {
      ++heard;
      DestroyImmediately(first);
      DestroyImmediately(second);
    });
  }
  // A handler on the floor destroys its own object, which stays until the frame ends.
  floor->Get<Collider>()->OnCollisionEnter.Subscribe(&listener, [&](const Collision&) {
    Destroy(floor);
    EXPECT_TRUE(floor);
  });
  Seconds(2);
  // Both crates land in one step, but the other is gone before its turn comes, so its handler
  // stays silent.
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(floor);
}

TEST_F(EventsTest, RunsWithTheSameInputsEndAlike) {
  const auto run = [this] {
    SpawnFloor();
    std::vector<Ref<SceneObject>> crates;
    for (int i = 0; i < 40; ++i) {
      // Closely packed and each turned differently, the crates knock into one another, where a
      // tiny difference between runs can grow into a plain one.
      crates.push_back(SpawnCrate({(i % 4) * 0.3f, 1 + i * 0.45f, (i % 3) * 0.25f}, 0.4f));
      crates.back()->SetEulerAngles({i * 7.0f, i * 13.0f, 0});
    }
    Seconds(3);
    std::vector<Vec3> poses;
    for (const Ref<SceneObject>& crate : crates) {
      poses.push_back(crate->Position());
      poses.push_back(crate->EulerAngles());
    }
    return poses;
  };
  const std::vector<Vec3> first = run();
  Relaunch();
  // There is no tolerance: the two runs have to agree in each number.
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace toyshelf
