/*
 * Plays the first part of a real level with a key on offer, and follows the key object itself:
 * laid by the mechanic, listed among the model's parts, then either collected or left behind. What
 * happens to it depends on whose child it is when the part is taken away. A key left behind is
 * destroyed with the chunk, while a collected one has moved away and survives.
 */
#include "engine/host/store.h"
#include "level/level/level_fixture.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"

namespace toyshelf {
namespace {

/// The farm as the first level, its first part offering the key.
class LevelKeysTest : public LevelFixture {
 protected:
  void SetUp() override {
    // The save and the key's entry are written before the loop starts, so the level comes up with
    // the offer already made.
    SaveFarm({false, false, false});
    ChestController::SetChunkOnLevelWithKey("0;0;0");
    StartLoop();
    CurrentLevel()->MenuWindow_OnBuildButtonClicked();
    Step();
    model = CurrentLevel()->CurrentChunk()->GetObjectModel();
  }
  bool HasKey() const {
    // A key is itself an object part, so a cast finds it among the others; empty entries are
    // skipped first.
    return std::ranges::any_of(model->AllObjectParts(),
                               [](const Ref<ObjectPart>& part) { return part && part.As<Key>(); });
  }
  void FinishPart() {
    Mechanic()->ChunkCollected();
    // Stickers may or may not follow a part; when they are shown, they have to be passed before
    // the part can be connected.
    const Ref<StickerMechanicController> stickers =
        CurrentLevel()->CurrentStickerMechanicController();
    if (stickers && stickers->IsShown()) StickerMechanicUiController::OnNext();
  }

  Ref<ObjectModel> model;
};

TEST_F(LevelKeysTest, AKeyLeftAmongThePiecesLeavesTheModelAndGoesWithTheChunk) {
  ASSERT_TRUE(ChestController::IsKeyAvailable());
  const Ref<Chunk> chunk = CurrentLevel()->CurrentChunk();
  const Ref<Key> key = Mechanic()->LayKey(chunk->object);
  ASSERT_TRUE(key);
  EXPECT_TRUE(HasKey());

  FinishPart();
  EXPECT_FALSE(HasKey());
  // Finishing the part takes the key out of the model but does not destroy it; that waits until
  // the chunk goes.
  EXPECT_TRUE(key);
  ConnectPart();
  Run(1);
  EXPECT_FALSE(chunk);
  EXPECT_FALSE(key);
  EXPECT_TRUE(model);
  EXPECT_FALSE(HasKey());
}

TEST_F(LevelKeysTest, ACollectedKeyIsCountedAndSavedAndOfferedNoMore) {
  const Ref<Key> key = Mechanic()->LayKey(CurrentLevel()->CurrentChunk()->object);
  ASSERT_TRUE(key);
  key->Select();
  Run(1);
  EXPECT_EQ(ChestController::KeysCount(), 1);
  // Same level and part as in SetUp, with the last number turned from 0 to 1: the key is taken.
  EXPECT_EQ(ChestController::ChunkOnLevelWithKey(), "0;0;1");
  EXPECT_FALSE(ChestController::IsKeyAvailable());
  // The flight ends under the chest controller, out of the part that is taken away.
  FinishPart();
  ConnectPart();
  Run(1);
  EXPECT_TRUE(key);
  EXPECT_FALSE(HasKey());

  CurrentLevel()->MenuWindow_OnBuildButtonClicked();
  Step();
  EXPECT_FALSE(ChestController::IsKeyAvailable());
  EXPECT_FALSE(Mechanic()->LayKey(CurrentLevel()->CurrentChunk()->object));
}

TEST_F(LevelKeysTest, AMechanicNotGivenTheKeysTemplateLaysNoneWhateverIsLeftOver) {
  // As the big-level screen starts one, on an offer left over from the level.
  ASSERT_TRUE(ChestController::IsKeyAvailable());
  const Ref<ScriptedMechanic> other =
      Spawn("name: Other\nScriptedMechanic: {mechanicType: Tap}\n")->Get<ScriptedMechanic>();
  // The offer alone is not enough: without a template LayKey returns nothing, and the same call
  // succeeds once SetKey has given one.
  EXPECT_FALSE(other->LayKey(other->object));
  other->SetKey(Template<Key>::Load("chests/key"));
  EXPECT_TRUE(other->LayKey(other->object));
}

}  // namespace
}  // namespace toyshelf
