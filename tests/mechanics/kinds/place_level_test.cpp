/*
 * Plays the level in which a tap on the needed piece places it, while a wrong piece can merely be
 * lifted and dropped. The fixture waits for the level to start and then spreads the loose pieces,
 * so that a press at a piece's screen position hits that piece. The tests cover a whole game by
 * taps, a wrong piece being carried, and the developer window's automatic collecting.
 */
#include "mechanics/kinds/place_level.h"

#include "engine/physics/rigidbody.h"
#include "mechanics/kinds/level_desk_test.h"
#include "shell/effects/effect_handler.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {
namespace {

class PlaceLevelTest : public LevelDeskTest {
 protected:
  void SetUp() override {
    level = OpenDesk<PlaceLevel>("PlaceLevelDesk");
    Run(2);
    LayOut();
  }

  // Skips pieces similar to the needed one as well, since a like piece would be placed and not
  // dragged. Returns an empty reference if all pieces are alike.
  Ref<ObjectPart> Wrong() {
    for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
      bool isNeedChange = false;
      if (part != level->NeededPart() &&
          !chunk->IsSimilarObjects(part, level->NeededPart(), isNeedChange)) {
        return part;
      }
    }
    return {};
  }

  Ref<PlaceLevel> level;
};

TEST_F(PlaceLevelTest, TapsOnTheNeededPiecesBuildTheModelAndWinTheLevelOnce) {
  EXPECT_TRUE(level->IsLevelStarted());
  EXPECT_TRUE(level->Hologram());
  EXPECT_TRUE(level->PatternPart());
  int placed = 0;
  for (int frame = 0; frame < 4000 && !level->IsAllPlaced(); ++frame) {
    if (level->IsTurning()) {
      // A press while the model turns is not taken.
      const Ref<ObjectPart> needed = level->NeededPart();
      // `TapOn` runs two frames, so the turn goes on even though this branch skips the `Run`
      // below.
      TapOn(needed);
      EXPECT_EQ(level->NeededPart(), needed);
      continue;
    }
    TapOn(level->NeededPart());
    ++placed;
    Run(0.1f);
  }
  ASSERT_TRUE(level->IsAllPlaced());
  // As many taps as pieces: no tap was lost and none placed two.
  EXPECT_EQ(placed, static_cast<int>(chunk->GetObjectModel()->AllObjectParts().size()));
  EXPECT_EQ(ended, 1);
  // The exit may come later than the end of the level, so it is given time before it is counted.
  Run(2);
  EXPECT_EQ(exited, 1);
  for (const DetailInfo& entry : chunk->Details()) {
    for (const Ref<ObjectPart>& part : entry.detail->Parts()) {
      // Placed pieces must hang under their detail, so that they move along with it.
      EXPECT_EQ(part->object->Parent(), entry.detail->object);
    }
  }
}

TEST_F(PlaceLevelTest, AWrongPieceIsCarriedAboveTheTableAndDroppedOnRelease) {
  const Ref<ObjectPart> needed = level->NeededPart();
  const Ref<ObjectPart> wrong = Wrong();
  const Vec2 from = OnScreen(wrong->object->Position());
  Press(from);
  EXPECT_EQ(level->DraggedPart(), wrong);
  EXPECT_EQ(level->NeededPart(), needed);
  InputFeed::Finger(0, TouchPhase::Moved, from + Vec2(60, 0));
  Run(0.3f);
  // While carried, the piece follows the finger and not physics; the release below hands it back,
  // so it falls.
  EXPECT_TRUE(wrong->rigidbody->isKinematic);
  EXPECT_GT(wrong->object->Position().y, 0.5f);
  Lift(from + Vec2(60, 0));
  EXPECT_FALSE(level->DraggedPart());
  EXPECT_FALSE(wrong->rigidbody->isKinematic);
}

TEST_F(PlaceLevelTest, AutoCollectPlacesEveryPieceAndExits) {
  // As the developer window asks for it.
  DebugWindow::OnAutoCollect(0.05f);
  Run(30);
  EXPECT_TRUE(level->IsAllPlaced());
  // The automatic mode must switch itself off once the last piece is placed.
  EXPECT_FALSE(level->IsAutoCollect());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(exited, 1);
}

}  // namespace
}  // namespace toyshelf
