/*
 * Checks the rules that turn piece names into keys, sides and build order, and then the life of a
 * chunk built from such pieces. The fixture spawns a small cart and runs the authoring steps on
 * it, so every chunk test starts with sorted details, packs of similar pieces and saved slots.
 * From there the tests swap pieces, scatter them, report details as built, turn the model and fly
 * a piece home. Movements are animated, so end positions are checked only after time has been run.
 */
#include "level/model/object_model.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "shell/helpers/animation_info.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

TEST(ObjectModelRulesTest, NamesGiveKeysSidesAndBuildOrder) {
  // The leading number and the trailing side word are dropped, so 3_wheel_left and wheel_right
  // share the key wheel. In 1_a1_b_up the remaining words join without their digit, while the
  // hyphenated brick name keeps its digits.
  const std::pair<const char*, const char*> keys[] = {{"3_wheel_left", "wheel"},
                                                      {"wheel_right", "wheel"},
                                                      {"2_detail_up", "detail"},
                                                      {"1_a1_b_up", "ab"},
                                                      {"12_brick-2x4-coral_up", "brick-2x4-coral"},
                                                      {"bolt", "bolt"}};
  for (const auto& [name, key] : keys) EXPECT_EQ(ObjectModel::SimilarityKey(name), key) << name;
  EXPECT_EQ(SideFromWord("up"), SideType::Up);
  // The words are case-sensitive, and one that is not known gives None.
  EXPECT_EQ(SideFromWord("Up"), SideType::None);
  EXPECT_EQ(SideFromWord("backward"), SideType::Backward);
}

TEST(ObjectModelRulesTest, ApproachPointFollowsTheSideOrTheDirection) {
  const Vec3 slot(1, 2, 3);
  // Left takes 2 from x, 1 - 2 = -1, and Forward adds 2 to z, 3 + 2 = 5. A direction that is not
  // zero wins over the side: Down with (1, 0, 0) moves along x to 3. With neither, the slot itself
  // comes back.
  EXPECT_EQ(PositionBySideOffset(slot, 2, SideType::Left, Vec3()), Vec3(-1, 2, 3));
  EXPECT_EQ(PositionBySideOffset(slot, 2, SideType::Forward, Vec3()), Vec3(1, 2, 5));
  EXPECT_EQ(PositionBySideOffset(slot, 2, SideType::Down, Vec3(1, 0, 0)), Vec3(3, 2, 3));
  EXPECT_EQ(PositionBySideOffset(slot, 2, SideType::None, Vec3()), slot);
}

/// A chunk of five pieces in two details: wheels 1 and 3 alike, 2 and 4 apart, 5 named "detail".
class ChunkTest : public AppTest {
 protected:
  void SetUp() override {
    chunk = Spawn(R"(
name: Cart
Chunk: {parentObject: Model, objectModel: Model, isNeedRotateMainPart: true,
        details: [{detail: Model}, {detail: Roof, isDependentPart: true, dependentsParts: [Model],
                   detailDependentLocation: {localPosition: [5, 0, 0]}}]}
children:
  - name: Model
    position: [0, 1, 0]
    ObjectModel: {}
    Detail: {}
    children:
      - {name: 3_wheel_left, position: [1, 0, 0], ObjectPart: {yAngleForDragLevel: 45, rigidbody: .}, Rigidbody: {isKinematic: true}}
      - {name: 10_body_up, position: [0, 1, 0], ObjectPart: {}}
      - {name: 1_wheel_right, position: [-1, 0, 0], ObjectPart: {partDirection: [0, 1, 0]}}
      - {name: 2_axle_down, ObjectPart: {}}
      - name: Roof
        position: [0, 2, 0]
        Detail: {}
        children:
          - {name: 5_detail_up, ObjectPart: {}}
)")
                ->Get<Chunk>();
    model = chunk->GetObjectModel();
    // The order matters: the model is put right first, then each piece takes its side from its
    // name, and then the details settle their pieces and slots.
    model->FixOldObjectModel();
    for (const Ref<ObjectPart>& part : model->allObjectParts) part->TakeSideFromName();
    chunk->Details()[1].detail->FindParts();
    chunk->Details()[1].detail->SavePartsLocation();
    // The model's own detail holds only its direct pieces.
    Detail& body = *chunk->Details()[0].detail;
    std::erase_if(body.parts,
                  [](const Ref<ObjectPart>& part) { return part->object->name == "5_detail_up"; });
    // Saved after the roof's piece is taken out, so that a slot and its piece have the same index.
    body.SavePartsLocation();
  }

  Ref<ObjectPart> Part(const std::string& name) {
    for (const Ref<ObjectPart>& part : model->allObjectParts) {
      if (part->object->name == name) return part;
    }
    return {};
  }
  std::vector<std::string> Order(const Detail& detail) {
    std::vector<std::string> names;
    for (const Ref<ObjectPart>& part : detail.Parts()) names.push_back(part->object->name);
    return names;
  }

  Ref<Chunk> chunk;
  Ref<ObjectModel> model;
};

TEST_F(ChunkTest, AuthoringRulesOrderPacksAndFindTheTop) {
  // The numbers are compared as numbers: 10_body_up comes last, where a sort by text would put it
  // first.
  EXPECT_THAT(Order(*chunk->Details()[0].detail),
              testing::ElementsAre("1_wheel_right", "2_axle_down", "3_wheel_left", "10_body_up"));
  ASSERT_EQ(model->similarParts.size(), 1u);
  // A pack keeps the order of the tree, 3 before 1, and not the build order.
  EXPECT_THAT(model->similarParts[0].objectParts,
              testing::ElementsAre(Part("3_wheel_left"), Part("1_wheel_right")));
  EXPECT_EQ(model->upDetailTransform, Part("5_detail_up")->object);
  EXPECT_EQ(Part("2_axle_down")->object->layer, kPiecesLayer);
  // A name without a leading number keeps the order of the tree.
  Part("2_axle_down")->object->name = "axle_down";
  chunk->Details()[0].detail->FindParts();
  // One such name is enough to leave the whole detail unsorted, so the first piece in the tree
  // comes first again.
  EXPECT_EQ(Order(*chunk->Details()[0].detail)[0], "3_wheel_left");
}

TEST_F(ChunkTest, SimilarPiecesAreFoundThroughTheirPack) {
  bool isNeedChange = true;
  // The flag tells whether two similar pieces must trade places: false for a piece and itself,
  // true for two pieces of one pack. After both unlike pairs here it reads as it did before the
  // call, so it has a meaning only together with a true result.
  EXPECT_TRUE(chunk->IsSimilarObjects(Part("2_axle_down"), Part("2_axle_down"), isNeedChange));
  EXPECT_FALSE(isNeedChange);
  EXPECT_FALSE(chunk->IsSimilarObjects(Part("2_axle_down"), Part("10_body_up"), isNeedChange));
  EXPECT_FALSE(isNeedChange);
  EXPECT_TRUE(chunk->IsSimilarObjects(Part("1_wheel_right"), Part("3_wheel_left"), isNeedChange));
  EXPECT_TRUE(isNeedChange);
  EXPECT_FALSE(chunk->IsSimilarObjects(Part("1_wheel_right"), Part("10_body_up"), isNeedChange));
  EXPECT_TRUE(isNeedChange);

  // The pack's own list comes back, so taking from it shrinks the pack.
  chunk->GetSimilarObjects(Part("3_wheel_left")).pop_back();
  EXPECT_EQ(model->similarParts[0].objectParts.size(), 1u);
  std::vector<Ref<ObjectPart>>& lone = chunk->GetSimilarObjects(Part("10_body_up"));
  EXPECT_THAT(lone, testing::ElementsAre(Part("10_body_up")));
  // The addresses differ: a piece without a pack gets a separate list on each call, so taking from
  // one does not shorten the other.
  EXPECT_NE(&lone, &chunk->GetSimilarObjects(Part("10_body_up")));
}

TEST_F(ChunkTest, ChangingPartsSwapsTheirPlacesAndHowTheyArePut) {
  const Ref<ObjectPart> right = Part("1_wheel_right");
  const Ref<ObjectPart> left = Part("3_wheel_left");
  const Detail& detail = *chunk->Details()[0].detail;
  // A copy from before the swap. The slot must stay where it was while the other wheel moves into
  // it.
  const Location slot = detail.partsLocation[0];
  chunk->ChangeParts(right, left);
  EXPECT_THAT(Order(detail),
              testing::ElementsAre("3_wheel_left", "2_axle_down", "1_wheel_right", "10_body_up"));
  EXPECT_THAT(detail.partsLocation[0].localPosition, IsNear(slot.localPosition));
  // Side, direction and drag angle belong to the place, so they are traded too. The left wheel
  // takes over Right, the direction (0, 1, 0) and the -1 of a piece whose angle was not set, and
  // gives away its 45.
  EXPECT_EQ(left->CurrentSideType(), SideType::Right);
  EXPECT_EQ(right->CurrentSideType(), SideType::Left);
  EXPECT_EQ(left->ResultPartDirection(), Vec3(0, 1, 0));
  EXPECT_EQ(right->ResultPartDirection(), Vec3());
  EXPECT_EQ(left->ResultYAngleForDragLevel(), -1);
  EXPECT_EQ(right->ResultYAngleForDragLevel(), 45);
}

TEST_F(ChunkTest, GenerateLoosensPiecesAndSetsDependentDetailsAside) {
  const Ref<SceneObject> roof = chunk->Details()[1].detail->object;
  chunk->Generate();
  for (const Ref<ObjectPart>& part : model->allObjectParts) {
    // Even the roof's piece ends directly under the chunk, so moving a detail no longer carries
    // its pieces along.
    EXPECT_EQ(part->object->Parent(), chunk->object) << part->object->name;
  }
  // The wheel was spawned kinematic; it has to be loosened for physics to move it.
  EXPECT_FALSE(Part("3_wheel_left")->rigidbody->isKinematic);
  EXPECT_EQ(roof->Parent(), chunk->object);
  // The place aside, (5, 0, 0), is measured from the model, which stands at (0, 1, 0) in the
  // chunk.
  EXPECT_THAT(roof->LocalPosition(), IsNear(Vec3(5, 1, 0)));

  chunk->SetDetailsOnNeededLocation();
  EXPECT_EQ(roof->Parent(), chunk->ParentObject());
  EXPECT_THAT(roof->LocalPosition(), IsNear(Vec3(0, 2, 0)));
}

TEST_F(ChunkTest, ADependentDetailWaitsUntilWhatItNeedsIsBuilt) {
  chunk->Generate();
  const Ref<Detail> body = chunk->Details()[0].detail;
  const Ref<Detail> roof = chunk->Details()[1].detail;
  int calls = 0;
  // The body is built in the model and calls back at once; the roof, built aside, is then free
  // and flies home.
  chunk->DetailChanged({}, {}, 1, body, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Building the body does not bring the roof home; it stays aside until it is built itself.
  EXPECT_EQ(roof->object->Parent(), chunk->object);
  chunk->DetailChanged({}, {}, 1, roof, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(chunk->Details()[1].dependentsParts.empty());
  // The callback and the change of parent come at once. Only the flight takes time, so the
  // position is checked half a second later.
  EXPECT_EQ(roof->object->Parent(), chunk->ParentObject());
  EXPECT_EQ(chunk->CollectedDetails().size(), 2u);
  Run(0.5f);
  EXPECT_THAT(roof->object->LocalPosition(), IsNear(Vec3(0, 2, 0)));
}

TEST_F(ChunkTest, TheModelRootTurnsToTheSideOfTheNextPiece) {
  float angle = 0;
  chunk->RotateChunk(SideType::Up, angle, {});
  // An angle of -1 means no turn. Up gives it, and so does Right once turning is switched off.
  EXPECT_EQ(angle, -1);
  chunk->RotateChunk(SideType::Left, angle, {});
  EXPECT_EQ(angle, 270);
  chunk->isNeedRotateMainPart = false;
  chunk->RotateChunk(SideType::Right, angle, {});
  EXPECT_EQ(angle, -1);

  chunk->leftRightDragPosition = {0, 3, 0};
  Vec3 endAngles;
  Vec3 endPosition;
  bool isTurned = false;
  chunk->RotateMainObjectToObjectPart(Part("3_wheel_left"), endAngles, endPosition, {},
                                      [&] { isTurned = true; });
  // The end values are filled in before the turn has run: y is the wheel's own 45, z the turn for
  // its left side, and the position is the one set for left and right pieces.
  EXPECT_EQ(endAngles, Vec3(0, 45, -90));
  EXPECT_THAT(endPosition, IsNear(Vec3(0, 3, 0)));
  Run(0.3f);
  EXPECT_TRUE(isTurned);
  EXPECT_THAT(chunk->ParentObject()->Position(), IsNear(endPosition));
  // The same turn read back from the object: -90 comes out as 270.
  EXPECT_THAT(chunk->ParentObject()->EulerAngles(), IsNear(Vec3(0, 45, 270)));

  chunk->SetOnPositionAndStartRotate({});
  Run(0.3f);
  EXPECT_THAT(chunk->ParentObject()->Position(), IsNear(Vec3(0, 1, 0)));
  // The axes are compared rather than the angles, since one rotation can be written as different
  // Euler angles.
  EXPECT_LT(Angle(chunk->ParentObject()->Up(), kUp), 0.1f);
  EXPECT_LT(Angle(chunk->ParentObject()->Forward(), kForward), 0.1f);
}

TEST_F(ChunkTest, APieceFliesToItsSlotInTwoLegs) {
  chunk->Generate();
  const Ref<Detail> body = chunk->Details()[0].detail;
  const Ref<ObjectPart> axle = Part("2_axle_down");
  axle->object->SetPosition({4, 0, 4});
  std::vector<std::string> said;
  Vec3 landed(-1);
  ObjectPart::OnPartCollected.Subscribe(&listener, [&](Vec3 at) { landed = at; });
  body->OnSetted.Subscribe(&listener, [&] { said.push_back("setted"); });
  AnimationInfo leg;
  leg.duration = 0.2f;
  body->MovePartWithFinalOnNormalPosition(
      axle, leg, leg, 1, [&] { said.push_back("final"); },
      [&] {
        said.push_back("first");
        // The first leg ends a unit under the slot, as the axle goes on from below.
        EXPECT_THAT(axle->object->LocalPosition(), IsNear(Vec3(0, -1, 0)));
      });
  // The axle joins the detail before it flies, so its local position is measured from the detail
  // on both legs.
  EXPECT_EQ(axle->object->Parent(), body->object);
  // Two legs of 0.2 s take 0.4 s, so both are over by now.
  Run(0.5f);
  EXPECT_THAT(said, testing::ElementsAre("first", "final", "setted"));
  // The event carries a world position: the slot is the detail's origin, and the detail stands at
  // (0, 1, 0).
  EXPECT_THAT(landed, IsNear(Vec3(0, 1, 0)));
  EXPECT_THAT(axle->object->LocalPosition(), IsNear(Vec3()));

  const Ref<ObjectPart> hologram = body->CreateHologram(Part("10_body_up"));
  ASSERT_TRUE(hologram);
  EXPECT_EQ(body->hologram, hologram);
  // A hologram may have no rigidbody, but one that it has must be kinematic.
  EXPECT_TRUE(hologram->rigidbody ? hologram->rigidbody->isKinematic : true);
  EXPECT_THAT(hologram->object->LocalPosition(), IsNear(Vec3(0, 1, 0)));
  // This piece was taken out of the body's parts, so asking for it leaves the present hologram in
  // place and returns that.
  EXPECT_EQ(body->CreateHologram(Part("5_detail_up")), hologram);
}

}  // namespace
}  // namespace toyshelf
