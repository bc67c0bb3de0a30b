/*
 * Asks one small scene what rays, swept shapes and overlap volumes meet. The tests query straight
 * after spawning or changing objects, without running a frame, so the colliders have to be up to
 * date at each call. Expected distances follow from the boxes: the zone's top is at 2, the crate's
 * at 1 and the floor's at 0.
 */
#include "physics_test.h"

namespace toyshelf {
namespace {

class CastsTest : public PhysicsTest {
 protected:
  // Seen from above: a floor; a trigger box standing on it at the origin; a crate at x = 3 on
  // layer 9; a wall on the layer that casts pass through at x = -3.
  void SetUp() override {
    SpawnFloor();
    Spawn("{name: Zone, position: [0, 1, 0], BoxCollider: {isTrigger: true, size: 2}}");
    Spawn("{name: Crate, layer: pieces, position: [3, 0.5, 0], BoxCollider: {}}");
    Spawn("{name: Wall, layer: ignore_casts, position: [-3, 1, 0], BoxCollider: {size: 2}}");
  }

  static std::string NameOf(const std::optional<Hit>& hit) {
    return hit ? hit->collider->object->name : "nothing";
  }
};

TEST_F(CastsTest, RaysFindTheNearestCollider) {
  struct Case {
    Vec3 origin, direction;
    LayerMask layers;
    std::string hit;
    float distance;
  };
  // From y = 5 the zone is 5 - 2 = 3 away and the crate 5 - 1 = 4. Sideways from x = 6, the
  // crate's face at 3.5 is 2.5 away.
  const Case cases[] = {
      {{0, 5, 0}, -kUp, Physics::kDefaultLayers, "Zone", 3},   // triggers are hit
      {{0, 1, 0}, -kUp, Physics::kDefaultLayers, "Floor", 1},  // but not from inside
      {{3, 5, 0}, -kUp, Physics::kDefaultLayers, "Crate", 4},
      {{3, 5, 0}, -kUp, LayerMask::Of(0), "Floor", 5},          // masked out
      {{-3, 5, 0}, -kUp, Physics::kDefaultLayers, "Floor", 5},  // passes through the wall
      {{-3, 5, 0}, -kUp, LayerMask::All(), "Wall", 3},
      {{6, 0.5f, 0}, -kRight, Physics::kDefaultLayers, "Crate", 2.5f},  // nearest of two
      {{0, 5, 0}, kUp, Physics::kDefaultLayers, "nothing", 0},
  };
  for (const Case& test : cases) {
    const std::optional<Hit> hit =
        Physics::Raycast({test.origin, test.direction}, 100, test.layers);
    EXPECT_EQ(NameOf(hit), test.hit) << test.origin << test.direction;
    if (hit) {
      EXPECT_NEAR(hit->distance, test.distance, 1e-3f) << test.origin;
    }
  }
  const std::optional<Hit> hit = Physics::Raycast({{3, 5, 0}, -kUp}, 100);
  EXPECT_THAT(hit->point, IsNear(Vec3(3, 1, 0)));
  EXPECT_THAT(hit->normal, IsNear(kUp));
  EXPECT_FALSE(Physics::Raycast({{3, 5, 0}, -kUp}, 3.9f));
}

TEST_F(CastsTest, CollidersFollowTheirObjectsAtOnce) {
  const Ref<SceneObject> crate = Physics::Raycast({{3, 5, 0}, -kUp}, 100)->collider->object;
  crate->SetLocalScale(2);
  // Twice the size about a centre at 0.5 puts the top at 1.5.
  EXPECT_NEAR(Physics::Raycast({{3, 5, 0}, -kUp}, 100)->distance, 3.5f, 1e-3f);
  crate->SetPosition({5, 0.5f, 0});
  // The crate now spans x from 4 to 6, so the ray at 3 passes it by.
  EXPECT_NEAR(Physics::Raycast({{3, 5, 0}, -kUp}, 100)->distance, 5, 1e-3f);
  crate->Get<BoxCollider>()->size = Vec3(3, 1, 1);
  // The scale still counts: the width is 3 * 2 = 6, from x = 2 to 8, which brings it under the ray
  // again.
  EXPECT_NEAR(Physics::Raycast({{3, 5, 0}, -kUp}, 100)->distance, 3.5f, 1e-3f);
  crate->Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(NameOf(Physics::Raycast({{3, 5, 0}, -kUp}, 100)), "Floor");
}

TEST_F(CastsTest, SweptShapesStopWhereTheyFirstTouch) {
  const Ray down{{3, 5, 0}, -kUp};
  std::optional<Hit> hit = Physics::SphereCast(down, 0.5f, 100);
  EXPECT_EQ(NameOf(hit), "Crate");
  // The distance is how far the centre travels; it stops 0.5 above the crate's top.
  EXPECT_NEAR(hit->distance, 3.5f, 0.01f);
  EXPECT_THAT(hit->point, IsNear(Vec3(3, 1, 0), 0.01f));

  // The second vector holds half sizes. The centre at x = 1.2 misses the zone, which ends at 1,
  // but the box reaches back to 0.7. It travels 5 - 2 - 0.1 = 2.9.
  hit = Physics::BoxCast({{1.2f, 5, 0}, -kUp}, Vec3(0.5f, 0.1f, 0.5f), Quat(), 100);
  EXPECT_EQ(NameOf(hit), "Zone");
  EXPECT_NEAR(hit->distance, 2.9f, 0.01f);
  // From inside the zone it goes on to the floor.
  hit = Physics::BoxCast({{0, 1, 0}, -kUp}, Vec3(0.5f, 0.1f, 0.5f), Quat(), 100);
  EXPECT_EQ(NameOf(hit), "Floor");
  EXPECT_NEAR(hit->distance, 0.9f, 0.01f);
}

TEST_F(CastsTest, OverlapsListWhatTheShapeMeets) {
  const auto names = [](const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> all;
    for (const Ref<Collider>& collider : colliders) all.push_back(collider->object->name);
    return all;
  };
  // The sphere spans x from 0.4 to 2.6, past the zone's side at 1 and the crate's at 2.5. The
  // names are expected in the order of spawning.
  EXPECT_THAT(names(Physics::OverlapSphere({1.5f, 0.5f, 0}, 1.1f)),
              testing::ElementsAre("Floor", "Zone", "Crate"));
  EXPECT_THAT(names(Physics::OverlapSphere({1.5f, 0.5f, 0}, 1.1f, LayerMask::Of(9))),
              testing::ElementsAre("Crate"));
  EXPECT_THAT(names(Physics::OverlapBox({-3, 3, 0}, Vec3(0.5f), Quat(), LayerMask::All())),
              testing::IsEmpty());
  EXPECT_THAT(names(Physics::OverlapBox({-3, 2.2f, 0}, Vec3(0.5f), Quat(), LayerMask::All())),
              testing::ElementsAre("Wall"));
}

}  // namespace
}  // namespace toyshelf
