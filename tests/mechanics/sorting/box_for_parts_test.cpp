/*
 * Sets up one sorting box for three pieces and checks its count text, its shake and its moves. The
 * animations run on the test's clock, so the tests advance time by fractions of a duration and
 * look at the state in between. Adding pieces changes the count with a delay, and the box hides
 * and reports its index after the last one.
 */
#include "mechanics/sorting/box_for_parts.h"

#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// A sorting box of the game's template with a group of three plain pieces.
class BoxForPartsTest : public AppTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i)
      pieces.push_back(Spawn("name: Piece\nObjectPart: {}\n")->Get<ObjectPart>());
    box = Instantiate(Template<BoxForParts>::Load("mechanics/sorting/box_for_parts"));
    ObjectPartByCounts group;
    // The group holds a pointer to the vector and no copy, so the pieces are a member of the
    // fixture and outlive this call.
    group.objectParts = &pieces;
    group.startScale = Vec3(1);
    box->Setup(group, false);
  }

  std::vector<Ref<ObjectPart>> pieces;
  Ref<BoxForParts> box;
};

TEST_F(BoxForPartsTest, TheCountChangesOnlyPastTwoFifthsOfItsBounceAndAFullBoxHides) {
  EXPECT_EQ(box->ProgressText(), "0/3");
  const float bounce = 0.3f;  // The template's `numbersScaleAnimationInfo`.
  box->AddNewObject();
  // 0.3 of the bounce is 0.09 s, before the change at 0.12 s; the next run brings it to 0.15 s,
  // just past it.
  Run(bounce * 0.3f);
  EXPECT_EQ(box->ProgressText(), "0/3");
  Run(bounce * 0.2f);
  EXPECT_EQ(box->ProgressText(), "1/3");

  int hidden = -1;
  // The 2 given here is the index that `OnHide` reports later.
  box->MoveToSort(2, Vec3(1, 0, 0));
  box->OnHide.Subscribe(&listener, [&hidden](int index) { hidden = index; });
  box->AddNewObject();
  box->AddNewObject();
  EXPECT_TRUE(box->IsAllSorted());
  Run(2);
  EXPECT_EQ(box->ProgressText(), "3/3");
  EXPECT_EQ(hidden, 2);
  EXPECT_TRUE(box->IsHidded());
}

TEST_F(BoxForPartsTest, AShakeScalesTheHeightOnlyAndStartsFromTheNormalScale) {
  const Vec3 normal = box->object->LocalScale();
  int wrongs = 0;
  BoxForParts::OnWrong.Subscribe(&listener, [&wrongs] { ++wrongs; });
  box->PlayWrongAnimation();
  Run(0.1f);
  // Starts while the first shake still has the box squashed. Without a return to the normal scale
  // first, the second shake would take the squashed height as its base and the box would end up
  // too low.
  box->PlayWrongAnimation();
  EXPECT_EQ(box->object->LocalScale(), normal);
  float lowest = normal.y;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    const Vec3 scale = box->object->LocalScale();
    EXPECT_EQ(scale.x, normal.x);
    EXPECT_EQ(scale.z, normal.z);
    // The lowest height is gathered frame by frame, since the moment of the deepest squash is not
    // known here.
    lowest = std::min(lowest, scale.y);
  }
  EXPECT_LT(lowest, normal.y * 0.9f);
  Run(0.5f);
  EXPECT_EQ(box->object->LocalScale(), normal);
  EXPECT_EQ(wrongs, 2);
}

TEST_F(BoxForPartsTest, MovingToTheGridTwiceAddsBothDelays) {
  const float delay = box->MoveToCenterAnimationInfo().delay;
  box->MoveToCenter(0, 0.2f, Vec3(0));
  box->MoveToCenter(1, 0.3f, Vec3(1, 0, 0));
  // 0.2 + 0.3 comes on top of the template's own delay: a call adds to the stored delay and does
  // not replace it, while the index is simply the latest.
  EXPECT_NEAR(box->MoveToCenterAnimationInfo().delay, delay + 0.5f, 1e-5f);
  EXPECT_EQ(box->Index(), 1);
}

}  // namespace
}  // namespace toyshelf
