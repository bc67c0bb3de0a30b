/*
 * Plays the level in which candidates lie on three spots and the one that matches the needed part
 * has to be tapped. The fixture opens the scene and waits for the level to start; the tests then
 * find the right or a wrong candidate by comparing it with the needed part. Since the needed part
 * and the candidates change after a right tap, both are looked up afresh each time.
 */
#include "mechanics/kinds/at_flat_level.h"

#include "engine/physics/collider.h"
#include "mechanics/kinds/level_desk_test.h"

namespace toyshelf {
namespace {

class AtFlatLevelTest : public LevelDeskTest {
 protected:
  void SetUp() override {
    level = OpenDesk<AtFlatLevel>("FlatLevelDesk");
    Run(1.5f);
  }

  // Compares by similarity and not by identity, since a like piece serves as well as the needed
  // one. Returns an empty reference when no candidate fits, for example when `isRight` is false
  // and all those shown are right.
  Ref<ObjectPart> Candidate(bool isRight) const {
    for (const Ref<ObjectPart>& part : level->CurrentObjectParts()) {
      bool isNeedChange = false;
      if (chunk->IsSimilarObjects(part, level->NeededPart(), isNeedChange) == isRight) return part;
    }
    return {};
  }

  Ref<AtFlatLevel> level;
};

TEST_F(AtFlatLevelTest, TheCameraStartsTheLevelWithThreeSpotsMadeOnce) {
  ASSERT_TRUE(level->IsLevelStarted());
  ASSERT_EQ(level->ObjectPartPositions().size(), 3u);
  EXPECT_EQ(level->ExistedEffects().size(), 3u);
  EXPECT_EQ(level->CurrentObjectParts().size(), 3u);
  EXPECT_TRUE(Candidate(true));
  const std::vector<Ref<ObjectPart>> shown = level->CurrentObjectParts();

  // Another arrival of the camera leaves the spots and the candidates as they are.
  CameraController::OnCameraPlaced();
  Step();
  EXPECT_EQ(level->ExistedEffects().size(), 3u);
  EXPECT_EQ(level->ObjectPartPositions().size(), 3u);
  EXPECT_EQ(level->CurrentObjectParts(), shown);
  EXPECT_EQ(Scenes::FindAll<AtFlatLevel>().size(), 1u);
}

TEST_F(AtFlatLevelTest, OnlyAGrownRightCandidateCanBeTapped) {
  // Just after a placement the new candidates are still growing, without colliders.
  const Ref<ObjectPart> right = Candidate(true);
  const Ref<ObjectPart> wrong = Candidate(false);
  ASSERT_TRUE(wrong);
  TapOn(wrong);
  // The same right candidate is still there, so the wrong tap did not bring a new set.
  EXPECT_EQ(Candidate(true), right);
  const Ref<ObjectPart> needed = level->NeededPart();
  TapOn(right);
  EXPECT_NE(level->NeededPart(), needed);
  const Ref<ObjectPart> next = Candidate(true);
  EXPECT_FALSE(next->collider->IsEnabled());
  // This tap lands while the collider is off, so the candidate stays.
  TapOn(next);
  EXPECT_EQ(Candidate(true), next);
  Run(1);
  EXPECT_TRUE(next->collider->IsEnabled());
  TapOn(next);
  EXPECT_NE(Candidate(true), next);
}

TEST_F(AtFlatLevelTest, TheLastPiecesFillFewerSpotsAndTheLevelIsWonByTaps) {
  // The limit of 100 taps ends the loop if the level cannot be finished.
  for (int tap = 0; tap < 100 && !level->IsAllPlaced(); ++tap) {
    const size_t left = level->CurrentObjectParts().size();
    if (left < 3) {
      // With two candidates left, index 2 is the first spot without one, and its effect must be
      // off.
      EXPECT_FALSE(level->ExistedEffects()[left]->IsActive());
    }
    // Lets the new candidates grow until their colliders are on, or the tap would be lost.
    Run(0.6f);
    TapOn(Candidate(true));
  }
  EXPECT_TRUE(level->IsAllPlaced());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(exited, 1);
  for (const Ref<SceneObject>& effect : level->ExistedEffects()) EXPECT_FALSE(effect->IsActive());
}

}  // namespace
}  // namespace toyshelf
