#include "mechanics/kinds/drag_level.h"

#include "engine/physics/rigidbody.h"
#include "mechanics/kinds/level_desk_test.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {
namespace {

class DragLevelTest : public LevelDeskTest {
 protected:
  void SetUp() override {
    level = OpenDesk<DragLevel>("DragLevelDesk");
    Run(2);
    LayOut();
  }

  Vec3 HologramTarget() const { return level->Hologram()->object->Position() + Vec3(0, kRaise, 0); }

  /// Presses the needed piece and moves the finger until the piece stands over its hologram.
  Vec2 CarryNeededOntoHologram() {
    Vec2 finger = OnScreen(level->NeededPart()->object->Position());
    Press(finger);
    for (int frame = 0; frame < 200 && !level->IsPartOnRightPlace(); ++frame) {
      const Vec2 off = OnScreen(level->NeededPosition()) -
                       OnScreen(level->CurrentDraggedPart()->object->Position());
      finger += Vec2(ClampLength(Vec3(off * 0.4f, 0), 20));
      InputFeed::Finger(0, TouchPhase::Moved, finger);
      Step();
    }
    return finger;
  }

  /// The template's `yNeededPartOffset`.
  static constexpr float kRaise = 0.8f;
  Ref<DragLevel> level;
};

TEST_F(DragLevelTest, EachPieceCarriedOntoItsRaisedHologramIsPlacedUntilTheLevelIsWon) {
  for (int piece = 0; piece < 40 && !level->IsAllPlaced(); ++piece) {
    Run(1);
    ASSERT_TRUE(level->Hologram());
    // The target is the hologram raised, not a point that climbs from piece to piece.
    EXPECT_THAT(level->NeededPosition(), IsNear(HologramTarget()));
    const Vec2 finger = CarryNeededOntoHologram();
    ASSERT_TRUE(level->IsPartOnRightPlace());
    // Held, the piece keeps to the target's height, on its way behind the finger.
    EXPECT_NEAR(level->CurrentDraggedPart()->object->Position().y, level->NeededPosition().y,
                0.15f);
    const Ref<ObjectPart> held = level->CurrentDraggedPart();
    Lift(finger);
    EXPECT_FALSE(level->CurrentDraggedPart());
    EXPECT_NE(level->NeededPart(), held);
  }
  EXPECT_TRUE(level->IsAllPlaced());
  Run(1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(exited, 1);
}

TEST_F(DragLevelTest, ALetGoAwayFromTheHologramSendsThePieceBackAndOthersCannotBeLifted) {
  const Ref<ObjectPart> needed = level->NeededPart();
  const Vec3 start = needed->object->Position();
  const Vec2 from = OnScreen(start);
  Press(from);
  EXPECT_EQ(level->CurrentDraggedPart(), needed);
  InputFeed::Finger(0, TouchPhase::Moved, from + Vec2(40, 40));
  Run(0.2f);
  Lift(from + Vec2(40, 40));
  // Back where it was picked up, it is let fall from there.
  Run(0.32f);
  EXPECT_EQ(level->NeededPart(), needed);
  EXPECT_THAT(needed->object->Position(), IsNear(start, 0.1f));
  EXPECT_FALSE(needed->rigidbody->isKinematic);

  for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
    bool isNeedChange = false;
    if (chunk->IsSimilarObjects(part, needed, isNeedChange)) continue;
    Press(OnScreen(part->object->Position()));
    EXPECT_FALSE(level->CurrentDraggedPart());
    Lift(OnScreen(part->object->Position()));
    break;
  }
}

TEST_F(DragLevelTest, AutoCollectWinsTheLevel) {
  // As the developer window asks for it.
  DebugWindow::OnAutoCollect(0.05f);
  Run(20);
  EXPECT_TRUE(level->IsAllPlaced());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(exited, 1);
}

}  // namespace
}  // namespace toyshelf
