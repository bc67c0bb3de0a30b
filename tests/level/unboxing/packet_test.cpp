#include "level/unboxing/packet.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "level/model/object_part.h"
#include "level/unboxing/ragdoll.h"
#include "shell/input/drag_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// Opens by 2 a screen width; finishes by itself from 0.5 and looks open past 0.6.
constexpr const char* kPacket = R"(
name: Packet
Packet:
  delayBetweenFallenObjectParts: 1
  countObjectPartsInFallen: 3
  boxGenerateDetailsSize: [0.5, 0.2, 0.5]
  packsCollidersGameObject: Spill
  animator: Animated
  endOpenTime: 0.5
  valueForVisualOpenedPacket: 0.6
  dragByTimeCoefficient: 2
  valueForEndDrag: 0.5
  timeForClosePacket: 0.25
  ragdoll: Lying
  ragdollObject: Lying
  packetObject: Animated
  shakingPacketTransform: Shaking
  shakingPacketAnimator: Shaking
  packetRagdollBoneTransform: Lying/Middle
  apacketAnimationBoneTransform: Animated/Middle
  detachedPacketPart: Animated/Strip
  moveAnimationInfo: {duration: 0.5}
  hidePacketAnimationInfo: {duration: 0.5}
children:
  - name: Lying
    Ragdoll: {bones: [./Middle], isEnableOnStart: true}
    children:
      - {name: Middle, position: [0.3, 0, 0], BoxCollider: {}, Rigidbody: {}, Bone: {}}
  - name: Animated
    active: false
    Animator: {states: [{name: Unzip, time: OpenPacket}]}
    children: [{name: Middle}, {name: Strip}]
  - name: Shaking
    active: false
    Animator: {}
  - name: Spill
    position: [0, 2, 0]
)";

class PacketTest : public AppTest {
 protected:
  PacketTest() {
    packet = Spawn(kPacket)->Get<Packet>();
    Packet::OnDragOpen.Subscribe(&listener, [this](float open) { opens.push_back(open); });
    Packet::OnOpenEnded.Subscribe(&listener, [this] { ++ended; });
    packet->OnOpened.Subscribe(&listener, [this] { ++opened; });
    PartsPack::OnStartOpen.Subscribe(&listener, [this] { ++startOpens; });
  }

  /// Brings the packet up in front of the player, ready to open.
  void PickUp() {
    packet->Move({.localPosition = {0, 3, -2}}, {});
    Run(0.55f);
  }

  /// A finger going from `from` to `to` along x, in screen fractions, without lifting.
  void Drag(float from, float to) {
    DragController::OnDragBegin(Vec2(from, 0.5f));
    DragController::OnProcessDrag(Vec2(to, 0.5f), Vec2(to - from, 0));
  }

  Ref<Packet> packet;
  std::vector<float> opens;
  int ended = 0;
  int opened = 0;
  int startOpens = 0;
};

TEST_F(PacketTest, LiesAsARagdollUntilPickedUpAndOpensOnlyThen) {
  const Ref<SceneObject> lying = packet->object->Find("Lying");
  EXPECT_FALSE(lying->Find("Middle")->Get<Rigidbody>()->isKinematic);
  Drag(0.1f, 0.3f);
  EXPECT_EQ(packet->OpenTime(), 0);
  EXPECT_THAT(opens, testing::IsEmpty());

  // The animated packet takes over where the ragdoll's bone lay, and the pick-up ends openable.
  const Vec3 bone = lying->Find("Middle")->Position();
  packet->DisableRigidbody();
  EXPECT_FALSE(lying->IsActiveSelf());
  EXPECT_FALSE(packet->GetRagdoll()->IsRagdollEnabled());
  EXPECT_TRUE(lying->Find("Middle")->Get<Rigidbody>()->isKinematic);
  EXPECT_THAT(packet->object->Find("Animated/Middle")->Position(), IsNear(bone, 1e-4f));

  bool arrived = false;
  packet->Move({.localPosition = {0, 3, -2}}, {&listener, [&] { arrived = true; }});
  Run(0.55f);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(packet->IsOpenAvailable());
  EXPECT_EQ(startOpens, 1);
  EXPECT_THAT(packet->object->Position(), IsNear(Vec3(0, 3, -2), 1e-4f));
}

TEST_F(PacketTest, FollowsTheFingerToTheRightOnly) {
  PickUp();
  const Ref<Animator> animator = packet->object->Find("Animated")->Get<Animator>();
  struct Case {
    float from, to, open;
  };
  for (const Case& drag : {Case{0.5f, 0.3f, 0}, Case{0.2f, 0.3f, 0.2f}, Case{0.4f, 0.6f, 0.4f}}) {
    opens.clear();
    Drag(drag.from, drag.to);
    EXPECT_NEAR(packet->OpenTime(), drag.open, 1e-5f) << drag.from << " to " << drag.to;
    EXPECT_NEAR(animator->GetFloat("OpenPacket"), drag.open, 1e-5f);
    EXPECT_THAT(opens, testing::ElementsAre(testing::FloatNear(drag.open, 1e-5f)));
    DragController::OnDragEnd();
  }
  EXPECT_EQ(startOpens, 4);  // The pick-up, and every drag that began.
}

TEST_F(PacketTest, ZipsBackWhenLetGoEarlyAndStartsAfreshOnTheNextDrag) {
  PickUp();
  Drag(0.2f, 0.4f);
  DragController::OnDragEnd();
  EXPECT_EQ(ended, 1);
  Run(0.1f);
  EXPECT_GT(packet->OpenTime(), 0);
  Run(0.2f);
  EXPECT_EQ(packet->OpenTime(), 0);
  EXPECT_TRUE(packet->IsOpenAvailable());

  // Measured from where the new drag began, not the old one.
  Drag(0.6f, 0.7f);
  EXPECT_NEAR(packet->OpenTime(), 0.2f, 1e-5f);
  EXPECT_EQ(opened, 0);
}

TEST_F(PacketTest, FinishesTheUnzipByItselfOnceDraggedFarEnough) {
  PickUp();
  Drag(0.2f, 0.5f);  // 0.6: past the point where it finishes by itself.
  EXPECT_FALSE(packet->IsOpenAvailable());
  Run(0.2f);
  // Later steps and the release change nothing.
  DragController::OnProcessDrag(Vec2(0.1f, 0.5f), Vec2(-0.4f, 0));
  DragController::OnDragEnd();
  EXPECT_GT(packet->OpenTime(), 0.6f);
  EXPECT_EQ(opened, 0);
  Run(0.35f);
  EXPECT_NEAR(packet->OpenTime(), 0.99f, 1e-5f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(packet->object->Find("Animated/Strip")->IsActiveSelf());
  // It reports how far it is until it looks open, then that it does.
  EXPECT_GT(ended, 0);
  EXPECT_THAT(opens, testing::Each(testing::Le(0.6f)));
}

TEST_F(PacketTest, SpillsItsPiecesInTimedBatchesAndThenFliesAway) {
  PickUp();
  std::vector<Ref<ObjectPart>> parts;
  for (int i = 0; i < 7; ++i) {
    parts.push_back(Spawn("{name: Piece, active: false, ObjectPart: {}}")->Get<ObjectPart>());
  }
  const Ref<SceneObject> spill = packet->object->Find("Spill");
  std::vector<Ref<ObjectPart>> fallen;
  bool isDone = false;
  packet->CreateDetails(parts, {&listener, [&] { isDone = true; }},
                        {&listener, [&](Ref<ObjectPart> part) { fallen.push_back(part); }});
  EXPECT_TRUE(packet->object->Find("Shaking")->IsActiveSelf());
  EXPECT_FALSE(packet->object->Find("Animated")->IsActiveSelf());
  const auto active = [&] {
    return std::ranges::count_if(parts, [](const auto& part) { return part->object->IsActive(); });
  };
  // Three at once, three a second later, the last a second after that, with the end.
  Step();
  EXPECT_EQ(active(), 3);
  Run(1);
  EXPECT_EQ(active(), 6);
  EXPECT_FALSE(isDone);
  Run(1);
  EXPECT_EQ(active(), 7);
  EXPECT_TRUE(isDone);
  EXPECT_THAT(fallen, testing::UnorderedElementsAreArray(parts));
  for (const Ref<ObjectPart>& part : parts) {
    const Vec3 local = spill->ToLocal(part->object->Position());
    EXPECT_LE(std::abs(local.x), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(local.y), 0.2f + 1e-4f);
  }

  bool isHidden = false;
  packet->Hide({&listener, [&] { isHidden = true; }});
  Run(0.55f);
  EXPECT_TRUE(isHidden);
  EXPECT_NEAR(packet->object->Position().y, 20, 1e-4f);
  // The walls round the pile stay on the table, upright, until the packet is gone.
  EXPECT_TRUE(spill->IsActive());
  EXPECT_NEAR(spill->Position().y, 5, 1e-4f);  // Where it was when the packet poured.
  EXPECT_THAT(spill->Up(), IsNear(kUp));
  Destroy(packet->object);
  Step();
  EXPECT_FALSE(spill);
}

}  // namespace
}  // namespace toyshelf
