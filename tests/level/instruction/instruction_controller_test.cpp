/*
 * Plays the instruction mechanic on a desk through simulated taps and checks the build order, the
 * stacks on the table, their count labels, the hologram and the touch lock. One fixture lets the
 * desk start the mechanic without a packet, and the other starts it by hand with a packet and a
 * key. Tests find the right or a wrong piece by comparing the front of each stack with the needed
 * part, tap it, then run time forward for the flight. Labels and hints are driven by static
 * events, which some tests raise directly.
 */
#include "level/instruction/instruction_controller.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "level/instruction/desk_test.h"
#include "level/instruction/instruction_grid.h"
#include "level/instruction/instruction_tutorial_ui.h"
#include "level/instruction/objects_count_ui_element.h"
#include "level/instruction/tutorial_ui_controller.h"
#include "level/instruction/ui_tutorial.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/unboxing/parts_pack.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {
namespace {

TEST(InstructionGridTest, RowsAndColumnsGrowInTurnAndFillFromTheFarRow) {
  // A size is rows, then columns, and columns grow first: 5 no longer fit in two by two and take
  // two rows of three, while 7 exceed those six cells and take three by three.
  const struct {
    int count;
    std::pair<int, int> size;
  } sizes[] = {{0, {0, 0}}, {1, {1, 1}}, {2, {1, 2}}, {4, {2, 2}},
               {5, {2, 3}}, {7, {3, 3}}, {10, {3, 4}}};
  for (const auto& [count, size] : sizes) EXPECT_EQ(InstructionGrid::Size(count), size) << count;

  const Vec3 centre(1, 2, 3);
  // The 0.5 lifts the cells above the centre, so y goes from 2 to 2.5.
  EXPECT_THAT(InstructionGrid::Cells(centre, {2, 1}, 0.5f, 1),
              testing::ElementsAre(Vec3(1, 2.5f, 3)));
  // Columns are 2 apart and centred on x = 1, which puts two cells at 0 and 2.
  EXPECT_THAT(InstructionGrid::Cells(centre, {2, 1}, 0, 2),
              testing::ElementsAre(Vec3(0, 2, 3), Vec3(2, 2, 3)));
  // Two rows of three, the near one holding the last two.
  EXPECT_THAT(InstructionGrid::Cells(centre, {2, 1}, 0, 5),
              testing::ElementsAre(Vec3(-1, 2, 3.5f), Vec3(1, 2, 3.5f), Vec3(3, 2, 3.5f),
                                   Vec3(-1, 2, 2.5f), Vec3(1, 2, 2.5f)));
  // Seven need three rows, at z = 4, 3 and 2. The last row holds one piece, which takes the first
  // column at x = -1 and is not centred.
  const std::vector<Vec3> seven = InstructionGrid::Cells(centre, {2, 1}, 0, 7);
  EXPECT_EQ(seven.front(), Vec3(-1, 2, 4));
  EXPECT_EQ(seven.back(), Vec3(-1, 2, 2));
}

/// The house of the game's models, built with the instruction mechanic: 14 pieces in 7 groups.
class InstructionControllerTest : public DeskTest {
 protected:
  // The desk creates the mechanic, so it can only be found in the scene once StartDesk has run.
  void SetUp() override {
    StartDesk("models/house", "instruction/instruction_mechanic", false);
    mechanic = Scenes::Find<InstructionController>();
    mechanic->OnChunkCollected.Subscribe(&listener, [this] { ++collected; });
    InstructionController::OnTap.Subscribe(&listener, [this] { ++taps; });
  }

  /// The piece on the table that stands for the needed one.
  Ref<ObjectPart> OnTable() {
    // Looks at the front of each stack, since the pieces below it are inactive. The piece found is
    // similar to the needed one and need not be the same object. Empty stacks stay in the list and
    // have no front to read, and the flag is there only because the call asks for it.
    for (const ObjectPartByCounts& group : mechanic->ObjectPartsByCounts()) {
      bool isNeedChange = false;
      if (!group.objectParts->empty() &&
          chunk->IsSimilarObjects(group.objectParts->front(), mechanic->NeededPart(),
                                  isNeedChange)) {
        return group.objectParts->front();
      }
    }
    return {};
  }
  // The same search turned round; the result is empty when each remaining stack matches the needed
  // part.
  Ref<ObjectPart> WrongOnTable() {
    for (const ObjectPartByCounts& group : mechanic->ObjectPartsByCounts()) {
      bool isNeedChange = false;
      if (!group.objectParts->empty() &&
          !chunk->IsSimilarObjects(group.objectParts->front(), mechanic->NeededPart(),
                                   isNeedChange)) {
        return group.objectParts->front();
      }
    }
    return {};
  }
  // A label's text has one character before its number, which substr(1) drops. A hidden label
  // counts as 0, so used-up groups keep their place and two readings can be compared entry by
  // entry.
  std::vector<int> Counts() {
    std::vector<int> counts;
    for (const Ref<ObjectsCountUiElement>& label :
         Scenes::Find<InstructionTutorialUi>()->Labels()) {
      const Ref<Text> text = label->object->Find("Count")->Get<Text>();
      counts.push_back(label->object->IsActiveSelf() ? std::stoi(text->text.substr(1)) : 0);
    }
    return counts;
  }

  Ref<InstructionController> mechanic;
  int collected = 0;
  int taps = 0;
};

TEST_F(InstructionControllerTest, LaysOutOneSpotPerGroupWithItsCount) {
  const auto& groups = mechanic->ObjectPartsByCounts();
  ASSERT_EQ(groups.size(), 7u);
  // The counts add up to the 14 pieces of the house; their order is left open.
  EXPECT_THAT(Counts(), testing::UnorderedElementsAre(1, 3, 4, 2, 1, 2, 1));
  for (const ObjectPartByCounts& group : groups) {
    // Stacked on one spot, the first showing.
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      EXPECT_LT(glm::distance(part->object->Position(), group.position), 1e-4f);
      EXPECT_EQ(part->object->IsActiveSelf(), part == group.objectParts->front());
    }
  }
  EXPECT_TRUE(mechanic->PatternPart());
  // Without a packet no hologram shows until a piece is placed.
  EXPECT_FALSE(mechanic->Hologram());
}

TEST_F(InstructionControllerTest, WrongTapShakesARightOneFliesInAndTheLabelCountsDown) {
  const Ref<ObjectPart> needed = mechanic->NeededPart();
  const Ref<ObjectPart> wrong = WrongOnTable();
  const Vec3 angles = wrong->object->EulerAngles();
  TapOn(wrong);
  // A wrong piece still counts as a tap, but the needed part does not move on.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(mechanic->NeededPart(), needed);
  // Read in the middle of the shake; the half second after it is enough for the piece to come back
  // to its old angles.
  Run(0.1f);
  EXPECT_NE(wrong->object->EulerAngles(), angles);
  Run(0.5f);
  EXPECT_THAT(wrong->object->EulerAngles(),
              testing::Truly([&](Vec3 v) { return glm::distance(v, angles) < 1e-3f; }));

  // A miss raises nothing.
  Press({5, 5});
  EXPECT_EQ(taps, 1);

  const std::vector<int> before = Counts();
  TapOn(OnTable());
  EXPECT_EQ(taps, 2);
  // The order moves on with the tap itself, before the piece has had time to land.
  EXPECT_EQ(mechanic->NeededPart(), BuildOrder().Parts()[1]);
  const std::vector<int> after = Counts();
  int dropped = 0;
  // Summing over the labels shows that one piece has gone without having to know which label stood
  // for it.
  for (size_t i = 0; i < before.size(); ++i) dropped += before[i] - after[i];
  EXPECT_EQ(dropped, 1);
  Run(1);
  EXPECT_TRUE(mechanic->Hologram());
  EXPECT_EQ(mechanic->Hologram()->object->Parent(), BuildOrder().object);
}

TEST_F(InstructionControllerTest, BuildsInOrderAndTheLastPieceLandsAfterTheMechanicIsGone) {
  // A copy, because the slots of the build order change as tapped pieces take them.
  const std::vector<Ref<ObjectPart>> order = BuildOrder().Parts();
  // Joins the counter set up by the fixture, so the event is still counted. It destroys the
  // mechanic while the last piece may be in flight, and that piece must land without it.
  mechanic->OnChunkCollected.Subscribe(&listener, [this] { Destroy(mechanic->object); });
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_FALSE(mechanic->IsChunkCollected()) << i;
    // Any piece of the needed one's pack is right, and takes the needed slot.
    const Ref<ObjectPart> tapped = OnTable();
    TapOn(tapped);
    EXPECT_EQ(BuildOrder().Parts()[i], tapped);
    Run(0.6f);
    if (i + 1 < order.size()) {
      EXPECT_TRUE(mechanic->Hologram()) << i;
    }
  }
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(mechanic);
  Run(1);
  // Every piece sits in its slot and no hologram is left.
  const std::vector<Ref<ObjectPart>> placed =
      BuildOrder().object->GetAllInChildren<ObjectPart>(Inactive::Include);
  // Inactive parts are searched too, so a hidden leftover under the build order would raise the
  // number above 14.
  EXPECT_EQ(placed.size(), order.size());
  EXPECT_THAT(Counts(), testing::Each(0));
}

TEST_F(InstructionControllerTest, ThePictureCardShowsOnlyWhileAPieceIsNeeded) {
  const Ref<SceneObject> card = mechanic->PatternPart()->object->Parent();
  EXPECT_TRUE(card->IsActive());
  mechanic->StartAutoCollect(0.05f);
  Run(1.5f);
  ASSERT_TRUE(mechanic->IsChunkCollected());
  EXPECT_FALSE(card->IsActive());
}

TEST_F(InstructionControllerTest, AutoCollectBuildsUnderTheLockAndGivesItBack) {
  mechanic->StartAutoCollect(0.05f);
  // The lock is taken by the call itself, before a single frame runs.
  EXPECT_THAT(TouchManager::Owners(), testing::Contains(AnyRef(mechanic.Get())));
  Run(0.3f);
  // A player's tap in between is taken too; the rest follow by themselves.
  TapOn(OnTable());
  Run(1.5f);
  EXPECT_TRUE(mechanic->IsChunkCollected());
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(mechanic->IsAutoCollect());
  // No piece is asked for once it is built.
  EXPECT_FALSE(mechanic->PatternPart()->object->IsActive());
  // Nobody at all may hold the lock now; a leftover owner would show here even if it were not the
  // mechanic.
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());

  // Once built there is nothing to collect, and no lock is taken.
  mechanic->StartAutoCollect(0.05f);
  Run(0.5f);
  EXPECT_EQ(collected, 1);
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(InstructionControllerTest, LabelsGoWhenTheModelLeavesTheTableOrItsStickersBegin) {
  const std::function<void()> leaving[] = {
      [] { BaseVarnockLevelMechanics::OnModelCollected(); },
      [] { StickerMechanicController::OnStartShow(ChunkStickerInfo{}); },
  };
  for (const auto& leave : leaving) {
    // The first way of leaving has shrunk the labels, so they are brought back before each turn.
    // Otherwise the second way would pass without doing anything.
    InstructionController::OnPartsCreated(mechanic->ObjectPartsByCounts());
    Run(0.5f);
    leave();
    Run(0.5f);
    for (const Ref<ObjectsCountUiElement>& label :
         Scenes::Find<InstructionTutorialUi>()->Labels()) {
      // Labels leave by shrinking, so their scale is checked and not whether they are active.
      EXPECT_LT(label->object->LocalScale().x, 1e-3f);
    }
  }
}

TEST_F(InstructionControllerTest, ThePeelHintComesWithTheCardAndGoesWithThePeel) {
  const Ref<TutorialUiController> hints = Scenes::Find<TutorialUiController>();
  StickerMechanicController::OnStickerPackShowed();
  const Ref<UiTutorial> hint = hints->CurrentTutorial();
  ASSERT_TRUE(hint);
  Sticker::OnDragUnstick(0.1f);
  // The current hint is cleared at once, while its object gets up to a second to disappear, after
  // which the old reference turns empty.
  EXPECT_FALSE(hints->CurrentTutorial());
  Run(1);
  EXPECT_FALSE(hint);
}

/// The house poured from a packet by an instruction mechanic started as the level starts one,
/// with the chest room's key due on this part.
class InstructionKeyTest : public InstructionControllerTest {
 protected:
  // Replaces the parent's set-up without calling it, so `collected` and `taps` are not counted
  // here. The desk runs another mechanic, which leaves the instruction mechanic to be started by
  // hand with a packet.
  void SetUp() override {
    StartDesk("models/house", "loop/tap_mechanic", false);
    ChestController::SetIsKeyAvailable(true);
    const Ref<PartsPack> packet =
        Instantiate(Template<PartsPack>::Load("unboxing/packet"), desk->object);
    mechanic = Instantiate(
        Template<InstructionController>::Load("instruction/instruction_mechanic"), desk->object);
    mechanic->Initialize(chunk, packet);
    // The key is handed over before the packet opens, so that it is known when the parts are laid
    // on the table.
    mechanic->SetKey(Template<Key>::Load("chests/key"));
    Run(1.5f);
    packet->OnOpened();
    // The limit of 900 frames ends the wait if the parts never arrive; the test then fails on its
    // own check instead of hanging.
    for (int frame = 0; frame < 900 && !mechanic->IsPartsCreatedOnTable(); ++frame) Step();
    Run(0.5f);
  }
  // The key is found among the model's parts by its type; the result is empty when none was laid.
  Ref<Key> LaidKey() const {
    for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
      if (const Ref<Key> key = part.As<Key>()) return key;
    }
    return {};
  }
};

TEST_F(InstructionKeyTest, TheKeyLiesOnASpotOfItsOwnAndATapCollectsItAsAWrongPiece) {
  ASSERT_TRUE(mechanic->IsPartsCreatedOnTable());
  const Ref<Key> key = LaidKey();
  ASSERT_TRUE(key);
  const auto& groups = mechanic->ObjectPartsByCounts();
  // Seven groups of pieces and one more spot for the key.
  ASSERT_EQ(groups.size(), 8u);
  const auto spot = std::ranges::find_if(groups, [&](const ObjectPartByCounts& group) {
    return std::ranges::find(*group.objectParts, Ref<ObjectPart>(key)) != group.objectParts->end();
  });
  ASSERT_NE(spot, groups.end());
  EXPECT_EQ(spot->objectParts->size(), 1u);
  EXPECT_LT(glm::distance(key->object->Position(), spot->position), 1e-3f);

  const Ref<ObjectPart> needed = mechanic->NeededPart();
  int keys = 0;
  Key::OnCollected.Subscribe(&listener, [&](Ref<Key>) { ++keys; });
  TapOn(key);
  EXPECT_EQ(keys, 1);
  EXPECT_TRUE(key->IsCollected());
  // The key's spot stays in the list with nothing on it, as a used-up group of pieces does.
  EXPECT_TRUE(spot->objectParts->empty());
  EXPECT_EQ(mechanic->NeededPart(), needed);
  // Just the key's label has run out; the labels of the seven groups still show their pieces.
  EXPECT_EQ(std::ranges::count(Counts(), 0), 1);
}

TEST_F(InstructionKeyTest, WithoutAPacketNoKeyIsLaid) {
  ASSERT_TRUE(LaidKey());
  // The desk's own start of the table has no packet: the table is laid before a key could be.
  const Ref<InstructionController> bare = Instantiate(
      Template<InstructionController>::Load("instruction/instruction_mechanic"), desk->object);
  const Ref<Chunk> other = Instantiate(Template<Chunk>::Load("models/house"), desk->object);
  // This chunk is made by hand and needs its parts generated before the mechanic groups them.
  other->Generate();
  bare->Initialize(other, {});
  bare->SetKey(Template<Key>::Load("chests/key"));
  // Seven groups and not eight. The fixture's own mechanic did lay a key, so the missing packet is
  // what makes the difference.
  EXPECT_EQ(bare->ObjectPartsByCounts().size(), 7u);
}

}  // namespace
}  // namespace toyshelf
