/*
 * Follows a level's sticker step: it appears after a part with stickers is collected, ends on the
 * done button and saves its result, and is skipped for a part without stickers. The saved flags of
 * the farm decide which part comes next, in the order barn, tractor, hay. The last test reads a
 * saved sticker back through a finished location on the shelf.
 */
#include <gmock/gmock.h>

#include "collection/shelves/shelf.h"
#include "engine/host/store.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/level/level_fixture.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "mechanics/stickers/sticker_pack.h"

namespace toyshelf {
namespace {

/// The farm's barn and tractor have stickers; its hay has none.
class LevelStickersTest : public LevelFixture {
 protected:
  // Reports the part as collected directly, without playing the mechanic. `StartLoop` must have
  // run, since the current level is used.
  void CollectPart() {
    CurrentLevel()->MenuWindow_OnBuildButtonClicked();
    Step();
    Mechanic()->ChunkCollected();
  }
  Ref<StickerMechanicController> Stickers() const {
    return CurrentLevel()->CurrentStickerMechanicController();
  }
};

TEST_F(LevelStickersTest, APartWithStickersEndsOnDoneAndItsCardGoesBackAmongThePackets) {
  SaveFarm({false, false, false});
  StartLoop();
  const Ref<Level> level = CurrentLevel();
  ASSERT_TRUE(Stickers());
  // One packet for each part that has stickers, so the hay adds none.
  ASSERT_EQ(Stickers()->CurrentStickerPacks().size(), 2u);
  for (const Ref<StickerPack>& pack : Stickers()->CurrentStickerPacks()) {
    EXPECT_FALSE(pack->GetRigidbody()->isKinematic);
  }

  CollectPart();
  // A part with stickers is not counted yet; that waits for the done button below.
  EXPECT_EQ(level->CompletedChunksCount(), 0);
  EXPECT_TRUE(Stickers()->IsShown());
  for (const Ref<ObjectPart>& piece : level->CurrentChunk()->GetObjectModel()->AllObjectParts()) {
    // The pieces are triggers but still enabled, so they can be hit without pushing other bodies.
    EXPECT_TRUE(piece->collider->isTrigger);
    EXPECT_TRUE(piece->collider->IsEnabled());
  }
  Run(1);
  EXPECT_TRUE(Stickers()->IsStickerPackShown());
  const Ref<StickerPack> card = Stickers()->CurrentStickerPack();
  EXPECT_TRUE(card->GetRigidbody()->isKinematic);

  StickerMechanicUiController::OnNext();
  EXPECT_EQ(level->CompletedChunksCount(), 1);
  // The key is written even though no sticker was stuck on.
  EXPECT_TRUE(Store::HasKey(LocationChunkHelper::StickerKey(0, 0)));
  Run(1);
  EXPECT_TRUE(card->IsHided());
  // Physics takes the card back once it is put away, as for the packets at the start.
  EXPECT_FALSE(card->GetRigidbody()->isKinematic);
  // The tractor still has stickers to come, so the step has to stay.
  EXPECT_TRUE(Stickers());
}

TEST_F(LevelStickersTest, APartWithoutStickersEndsAtOnce) {
  // The barn is done already, so the tractor comes next and the hay after it.
  SaveFarm({true, false, false});
  StartLoop();
  CollectPart();
  EXPECT_TRUE(Stickers()->IsShown());
  StickerMechanicUiController::OnNext();
  ConnectPart();
  Run(1);
  EXPECT_TRUE(Stickers());

  CollectPart();  // The hay, the last part.
  EXPECT_FALSE(Stickers()->IsShown());
  // The barn from the save plus the tractor and the hay collected here, with no done button needed
  // for the last.
  EXPECT_EQ(CurrentLevel()->CompletedChunksCount(), 3);
}

TEST_F(LevelStickersTest, AfterTheLastStickerPartTheStepIsDestroyed) {
  // Just the tractor is left, so no later part needs the step once it is finished.
  SaveFarm({true, false, true});
  StartLoop();
  CollectPart();
  StickerMechanicUiController::OnNext();
  Run(1);
  EXPECT_FALSE(CurrentLevel()->CurrentStickerMechanicController());
}

TEST_F(LevelStickersTest, AFinishedLocationOnTheShelfShowsTheStickersSavedForItsLevel) {
  SaveFarm({false, false, false});
  // The first level's farm, its barn with a sticker on its second piece.
  Store::SetString(LocationChunkHelper::StickerKey(0, 0), "0;1;0.1;0.2;0.3;0;90;0;1;1;1");
  StartLoop();
  const Ref<Shelf> shelf = Instantiate(Template<Shelf>::Load("shelves/shelf_6"));
  shelf->SetLevels({"locations/farm"}, 0, 1);
  shelf->CreateLevels();
  ASSERT_EQ(shelf->ExistedChunks().size(), 1u);
  const Ref<ObjectModel> barn = shelf->ExistedChunks()[0]->ChunksByObjects()[0].objectModel;
  const Ref<ObjectPart> piece = barn->AllObjectParts()[1];
  std::vector<Ref<Sticker>> stuck;
  for (const Ref<Sticker>& sticker : barn->object->GetAllInChildren<Sticker>()) {
    // Stickers in other states may lie under the barn too, so they are filtered out before
    // counting.
    if (sticker->GetStickerState() == StickerState::Sticked) stuck.push_back(sticker);
  }
  ASSERT_EQ(stuck.size(), 1u);
  EXPECT_EQ(stuck[0]->object->Parent(), piece->object);
  EXPECT_THAT(stuck[0]->object->LocalPosition(), IsNear(Vec3(0.1f, 0.2f, 0.3f)));
}

}  // namespace
}  // namespace toyshelf
