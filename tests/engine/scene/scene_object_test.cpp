/*
 * Tests the tree of scene objects: how poses pass from parent to child, what changing the parent
 * keeps, how paths and sibling order work, and when an object counts as active. Every test starts
 * from a parent with one child. Poses are set locally or in the world and read back the other way,
 * so both directions of the conversion are covered.
 */
#include "support/app_test.h"

namespace toyshelf {
namespace {

class SceneObjectTest : public AppTest {
 protected:
  // Must be declared before child, whose initialiser uses it: members are initialised in the order
  // of their declaration.
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  Ref<SceneObject> child = SceneObject::Create("Child", parent);
};

TEST_F(SceneObjectTest, ChildrenFollowTheirParentsPose) {
  parent->SetPosition({1, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale(2);
  // Scaled by 2 this becomes (0, 0, 2), the quarter turn makes it (2, 0, 0), and the parent's
  // position brings it to (3, 0, 0).
  child->SetLocalPosition({0, 0, 1});
  // A quarter turn about y takes forward to the right, in this left-handed space.
  EXPECT_THAT(child->Position(), IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(child->Forward(), IsNear(kRight));
  EXPECT_THAT(child->EulerAngles(), IsNear(Vec3(0, 90, 0)));
  EXPECT_THAT(child->WorldScale(), IsNear(Vec3(2)));
  EXPECT_THAT(parent->ToLocal(child->Position()), IsNear(Vec3(0, 0, 1)));
  EXPECT_THAT(parent->ToWorld({0, 0, 1}), IsNear(Vec3(3, 0, 0)));

  const uint32_t version = child->PoseVersion();
  parent->Translate({0, 1, 0});
  // The child's own local pose is untouched here; its version must change because something above
  // it moved.
  EXPECT_NE(child->PoseVersion(), version);
  EXPECT_THAT(child->Position(), IsNear(Vec3(3, 1, 0)));
}

TEST_F(SceneObjectTest, ReadsTurnsBackWithinOneTurn) {
  child->SetLocalEulerAngles({-30, 370, -10});
  // Angles come back between 0 and 360: -30 reads as 330, 370 as 10 and -10 as 350.
  EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vec3(330, 10, 350), 0.01f));
  child->RotateAround(Vec3(), kUp, 90);
  // A turn about the world's up axis adds to y alone, 10 + 90 = 100.
  EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vec3(330, 100, 350), 0.01f));
}

TEST_F(SceneObjectTest, KeepsTheWorldOrTheLocalPoseWhenItMoves) {
  parent->SetPosition({5, 0, 0});
  parent->SetLocalScale(2);
  const Ref<SceneObject> other = SceneObject::Create("Other");
  other->SetPosition({0, 3, 0});
  other->SetEulerAngles({0, 0, 90});

  child->SetPosition({1, 1, 1});
  // The world pose is kept by default. The new parent is turned and unscaled, so the child's local
  // rotation and scale must change to make up for it.
  child->SetParent(other);
  EXPECT_THAT(child->Position(), IsNear(Vec3(1, 1, 1)));
  EXPECT_THAT(child->WorldScale(), IsNear(Vec3(2)));
  EXPECT_THAT(child->Rotation() * kRight, IsNear(kRight));

  child->SetParent(parent, Keep::LocalPose);
  EXPECT_THAT(child->Position(), IsNear(parent->ToWorld(child->LocalPosition())));
  EXPECT_EQ(child->Parent(), parent);

  child->SetParent(nullptr);
  EXPECT_FALSE(child->Parent());
  EXPECT_EQ(Scenes::Roots().size(), 3u);
  // Under Other the child's local scale became 2. Kept as it was under a parent scaled by 2, it
  // gave 4 in the world, and detaching preserves that.
  EXPECT_THAT(child->WorldScale(), IsNear(Vec3(4)));
}

TEST_F(SceneObjectTest, FindsByPathAndKeepsOrder) {
  const Ref<SceneObject> second = SceneObject::Create("Second", parent);
  const Ref<SceneObject> inner = SceneObject::Create("Inner", second);
  EXPECT_EQ(parent->Find("Second/Inner"), inner);
  // Climbs from Inner to Second and on to Parent, then goes down to Child.
  EXPECT_EQ(inner->Find("../../Child"), child);
  EXPECT_EQ(inner->Find("./.."), second);
  EXPECT_FALSE(parent->Find("Nobody"));
  EXPECT_EQ(inner->Path(), "Parent/Second/Inner");

  second->SetSiblingIndex(0);
  EXPECT_EQ(parent->Children(), (std::vector{second, child}));
  // An index past the end means the last place, which is 1 among two children.
  second->SetSiblingIndex(99);
  EXPECT_EQ(second->SiblingIndex(), 1);

  // Inner is a grandchild of Parent, so this would close a loop in the tree. It is refused, and
  // Parent stays a root.
  Guarded([&] { parent->SetParent(inner); });
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("under itself")));
  EXPECT_FALSE(parent->Parent());
}

TEST_F(SceneObjectTest, IsActiveOnlyWithAllAboveIt) {
  parent->SetActive(false);
  EXPECT_FALSE(child->IsActive());
  // The object's own switch is untouched by its parent's, which is why detaching it below makes it
  // active again.
  EXPECT_TRUE(child->IsActiveSelf());
  child->SetParent(nullptr);
  EXPECT_TRUE(child->IsActive());
  child->SetParent(parent);
  EXPECT_FALSE(child->IsActive());
  parent->SetActive(true);
  EXPECT_TRUE(child->IsActive());
}

}  // namespace
}  // namespace toyshelf
