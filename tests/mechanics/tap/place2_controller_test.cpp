/*
 * Plays the tap mechanic on the tractor through touches, timed checks and automatic collecting,
 * and follows which piece is needed next and who holds the touch. Both fixtures run the app in
 * SetUp until the pieces are out, and their listeners keep counts for the tests to compare. The
 * first starts with the pile already open; the second spills a packet that also holds a key. The
 * hint test calls the game's static events by hand to move the hints along.
 */
#include "mechanics/tap/place2_controller.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "level/instruction/desk_test.h"
#include "level/instruction/tutorial_ui_controller.h"
#include "level/instruction/ui_tutorial.h"
#include "level/level/level.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/unboxing/parts_pack.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {
namespace {

/// The tractor of the game's models in a pile before it, built with the tap mechanic.
class Place2ControllerTest : public DeskTest {
 protected:
  void SetUp() override {
    StartDesk("models/farm/tractor", "mechanics/tap_mechanic", true);
    mechanic = Scenes::Find<Place2Controller>();
    mechanic->OnChunkCollected.Subscribe(&listener, [this] { ++collected; });
    Place2Controller::OnTap.Subscribe(&listener, [this] { ++taps; });
    Run(2);
  }

  // Finds the first remaining piece that cannot stand in for the needed one. Comparing with the
  // needed piece alone would not do, since a similar twin also counts as right. The result is null
  // when no such piece remains; isNeedChange is there only because the call fills it in.
  Ref<ObjectPart> Wrong() {
    for (const Ref<ObjectPart>& part : mechanic->RemainingParts()) {
      bool isNeedChange = false;
      if (!chunk->IsSimilarObjects(part, mechanic->NeededPart(), isNeedChange)) return part;
    }
    return {};
  }

  Ref<Place2Controller> mechanic;
  int collected = 0;
  int taps = 0;
};

TEST_F(Place2ControllerTest, TheRightPieceFliesInAWrongOneIsLiftedUntilLetGo) {
  const Ref<ObjectPart> wrong = Wrong();
  const Vec3 point = CameraController::Camera()->WorldToScreenPoint(wrong->object->Position());
  InputFeed::Finger(0, TouchPhase::Began, {point.x, point.y});
  Step();
  EXPECT_EQ(mechanic->CurrentDraggedPart(), wrong);
  // Pressing a wrong piece lifts it without raising OnTap; the right piece further down brings the
  // count to 1.
  EXPECT_EQ(taps, 0);
  // Held, it follows the finger and stays in the play area.
  InputFeed::Finger(0, TouchPhase::Moved, {point.x - 400, point.y});
  Run(0.5f);
  // A kinematic body is not moved by gravity or collisions, so the held piece stays with the
  // finger. Letting go must hand it back to physics, or it would hang in the air.
  EXPECT_TRUE(wrong->rigidbody->isKinematic);
  EXPECT_TRUE(mechanic->XBorder().IsContain(wrong->object->Position().x));
  InputFeed::Finger(0, TouchPhase::Ended, {point.x - 400, point.y});
  Step();
  EXPECT_FALSE(mechanic->CurrentDraggedPart());
  EXPECT_FALSE(wrong->rigidbody->isKinematic);
  Run(1);

  const Ref<ObjectPart> needed = mechanic->NeededPart();
  TapOn(needed);
  EXPECT_EQ(taps, 1);
  EXPECT_THAT(mechanic->RemainingParts(), testing::Not(testing::Contains(needed)));
  // The next piece is needed from the moment of the tap, while the tapped one is checked under the
  // build only a second later, after its flight.
  EXPECT_EQ(mechanic->NeededPart(), BuildOrder().Parts()[1]);
  Run(1);
  EXPECT_EQ(needed->object->Parent(), BuildOrder().object);
  EXPECT_TRUE(mechanic->Hologram());
  // A piece that cannot stand in for the needed one is refused as the next part.
  EXPECT_FALSE(mechanic->TryChangeNextPart(Wrong()));
}

TEST_F(Place2ControllerTest, NeededPieceThatStrayedIsPutBackAfterFiveSeconds) {
  const Ref<ObjectPart> needed = mechanic->NeededPart();
  needed->DisableRigidbody(false);
  needed->object->SetPosition({6, 0.2f, 6});
  // SetUp has already used up 2 seconds of the wait. With the check at 5 seconds this runs 3.1
  // more and ends at 5.1, just after it.
  Run(Place2Controller::TIME_FOR_CHECK_PARTS_POSITION - 2 + 0.1f);
  EXPECT_TRUE(mechanic->XBorder().IsContain(needed->object->Position().x));
  EXPECT_TRUE(mechanic->ZBorder().IsContain(needed->object->Position().z));
}

TEST_F(Place2ControllerTest, AutoCollectEndsWithTheModelAndTheCheckThenDoesNothing) {
  const Ref<SceneObject> card = mechanic->PatternPart()->object->Parent();
  EXPECT_TRUE(card->IsActive());
  mechanic->StartAutoCollect(0.05f);
  // The mechanic owns the touch while it collects and must give it up at the end, which the empty
  // list of owners below checks.
  EXPECT_THAT(TouchManager::Owners(), testing::Contains(AnyRef(mechanic.Get())));
  Run(1.5f);
  EXPECT_TRUE(mechanic->IsChunkCollected());
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(mechanic->NeededPart());
  EXPECT_FALSE(card->IsActive());
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
  // The five-second check comes after the last piece and finds nothing to do.
  Run(Place2Controller::TIME_FOR_CHECK_PARTS_POSITION);
  // Started again with nothing left to collect, it must not take the touch, for there is no last
  // piece to end the run and give it back.
  mechanic->StartAutoCollect(0.05f);
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
  // Every piece in its slot, none lost and no hologram left.
  EXPECT_EQ(BuildOrder().object->GetAllInChildren<ObjectPart>(Inactive::Include).size(),
            BuildOrder().Parts().size());
}

TEST_F(Place2ControllerTest, AHintShowsForEachStepAndGoesAtTheNext) {
  const Ref<TutorialUiController> hints = Scenes::Find<TutorialUiController>();
  // The packet-less start opened the pile at once: the tap hint is up.
  const Ref<UiTutorial> tapHint = hints->CurrentTutorial();
  ASSERT_TRUE(tapHint);
  TapOn(mechanic->NeededPart());
  EXPECT_FALSE(hints->CurrentTutorial());
  // The hint stops being the current one at once, but its object lives a little longer. The Ref
  // turns null when that object is destroyed.
  Run(0.5f);
  EXPECT_FALSE(tapHint);

  BaseController::OnPartsPackOnPlace();
  const Ref<UiTutorial> packetHint = hints->CurrentTutorial();
  EXPECT_TRUE(packetHint);
  PartsPack::OnStartOpen();
  EXPECT_FALSE(hints->CurrentTutorial());
  BaseVarnockLevelMechanics::OnChunkStartConnected();
  EXPECT_TRUE(hints->CurrentTutorial());
  BaseVarnockLevelMechanics::OnChunkConnected();
  EXPECT_FALSE(hints->CurrentTutorial());

  // Whether an opened packet brings up a hint depends on the current mechanic: none for Sorting,
  // one for Instruction. The same event is raised under both to show the difference.
  Level::SetCurrentMechanic(MechanicType::Sorting);
  BaseController::OnPacketOpened();
  EXPECT_FALSE(hints->CurrentTutorial());
  Level::SetCurrentMechanic(MechanicType::Instruction);
  BaseController::OnPacketOpened();
  EXPECT_TRUE(hints->CurrentTutorial());
}

/// The tractor spilled from a packet by a tap mechanic started as the level starts one, with the
/// chest room's key due on this part.
class Place2KeyTest : public DeskTest {
 protected:
  void SetUp() override {
    StartDesk("models/farm/tractor", "loop/tap_mechanic", false);
    ChestController::SetIsKeyAvailable(true);
    const Ref<PartsPack> packet =
        Instantiate(Template<PartsPack>::Load("unboxing/packet"), desk->object);
    mechanic =
        Instantiate(Template<Place2Controller>::Load("mechanics/tap_mechanic"), desk->object);
    // The key is handed over after Initialize but before the packet opens, so that it can spill
    // out together with the pieces.
    mechanic->Initialize(chunk, packet);
    mechanic->SetKey(Template<Key>::Load("chests/key"));
    Place2Controller::OnTap.Subscribe(&listener, [this] { ++taps; });
    Run(1.5f);
    packet->OnOpened();
    // Waits for the mechanic to be ready instead of for a fixed time. The bound of 1200 frames
    // makes a mechanic that never gets ready fail the test's first assertion rather than hang the
    // run.
    for (int frame = 0; frame < 1200 && !mechanic->IsControllerInitialized(); ++frame) Step();
    Run(2);
  }

  Ref<Place2Controller> mechanic;
  int taps = 0;
};

TEST_F(Place2KeyTest, TheKeyTumblesOutWithThePiecesAndATapSendsItOffUncarried) {
  ASSERT_TRUE(mechanic->IsControllerInitialized());
  const std::vector<Ref<Key>> keys = Scenes::FindAll<Key>();
  ASSERT_EQ(keys.size(), 1u);
  const Ref<Key> key = keys.front();
  EXPECT_TRUE(key->object->IsActive());
  // Spilled with the pieces, but none of the model's.
  EXPECT_EQ(std::ranges::count(chunk->GetObjectModel()->AllObjectParts(), Ref<ObjectPart>(key)), 0);
  // A key converts to an ObjectPart, so by type it could sit in either list. It must be in
  // neither, or it would be treated as a piece to build.
  EXPECT_EQ(std::ranges::count(mechanic->RemainingParts(), Ref<ObjectPart>(key)), 0);

  const Ref<ObjectPart> needed = mechanic->NeededPart();
  const Vec3 point = CameraController::Camera()->WorldToScreenPoint(key->object->Position());
  InputFeed::Finger(0, TouchPhase::Began, {point.x, point.y});
  Step();
  // The press alone collects the key, before the finger lifts. It counts as a tap, yet the key is
  // not carried and the needed piece stays the same.
  EXPECT_TRUE(key->IsCollected());
  EXPECT_FALSE(mechanic->CurrentDraggedPart());
  EXPECT_EQ(mechanic->NeededPart(), needed);
  EXPECT_EQ(taps, 1);
  InputFeed::Finger(0, TouchPhase::Ended, {point.x, point.y});
  Step();
}

}  // namespace
}  // namespace toyshelf
