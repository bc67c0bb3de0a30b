/*
 * Loads the farm location and checks how its chunks relate to their prefabs, how saved progress
 * shapes the set-up, and when its animation may be toggled. Progress lives in the store as JSON
 * under one key: a completed chunk is written back there, and clearing it makes the location count
 * as new again.
 */
#include "level/location/location_chunk.h"

#include <gmock/gmock.h>

#include "engine/host/store.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using LocationChunkTest = AppTest;

std::vector<std::string> PieceNames(ObjectModel& model) {
  std::vector<std::string> names;
  for (const Ref<ObjectPart>& part : model.AllObjectParts()) names.push_back(part->object->name);
  return names;
}

TEST_F(LocationChunkTest, EachPartsModelListsItsPiecesInItsChunksOrder) {
  const Ref<LocationChunk> farm = Instantiate(Template<LocationChunk>::Load("locations/farm"));
  ASSERT_EQ(farm->ChunksByObjects().size(), 3u);
  for (ChunkByObject& part : farm->ChunksByObjects()) {
    ASSERT_TRUE(part.objectModel);
    EXPECT_TRUE(part.objectModel->object->IsUnder(*farm->object));
    EXPECT_EQ(PieceNames(*part.objectModel), PieceNames(*part.chunkPrefab->GetObjectModel()));
    const size_t pieces = part.objectModel->AllObjectParts().size();
    EXPECT_GE(pieces, 6u);
    EXPECT_LE(pieces, 14u);
  }
}

TEST_F(LocationChunkTest, SetUpShowsTheBuiltPartsAndTakesTheOthersAway) {
  // The save has to be in place before the farm is created. One of its three flags is true, hence
  // one completed chunk and a progress of 1/3.
  Store::SetString("saved_location_chunk_info_farm",
                   R"({"isAnimationUnlocked":false,"isCompletedChunks":[false,true,false]})");
  const Ref<LocationChunk> farm = Instantiate(Template<LocationChunk>::Load("locations/farm"));
  EXPECT_FALSE(farm->IsFirstTime());
  const LocationChunk::Setup setup = farm->SetupLocation(false);
  EXPECT_EQ(setup.completedCount, 1);
  EXPECT_FLOAT_EQ(setup.progress, 1.0f / 3);
  ASSERT_EQ(setup.notCompleted.size(), 2u);
  EXPECT_EQ(setup.notCompleted[0].chunkPrefab, farm->ChunksByObjects()[0].chunkPrefab);
  EXPECT_EQ(setup.notCompleted[1].chunkPrefab, farm->ChunksByObjects()[2].chunkPrefab);
  // An unbuilt chunk loses its model but keeps its entry, so indices still match the saved flags.
  EXPECT_FALSE(farm->ChunksByObjects()[0].objectModel);
  EXPECT_TRUE(farm->ChunksByObjects()[1].objectModel);
  EXPECT_FALSE(farm->ChunksByObjects()[2].objectModel);

  // The result is 1/3 although the store then holds two true flags of three, so it is not the new
  // total.
  EXPECT_FLOAT_EQ(farm->MiniChunkCompleted(farm->ChunksByObjects()[2].chunkPrefab), 1.0f / 3);
  EXPECT_EQ(Store::GetString("saved_location_chunk_info_farm"),
            R"({"isAnimationUnlocked":false,"isCompletedChunks":[false,true,true],)"
            R"("isVipCompletedChunks":[false]})");
  farm->ClearSavedInfo();
  EXPECT_TRUE(farm->IsFirstTime());
}

TEST_F(LocationChunkTest, AnAnimationThatIsNotUnlockedIsNotToggled) {
  const Ref<LocationChunk> farm = Instantiate(Template<LocationChunk>::Load("locations/farm"));
  farm->isNeedRemoveAllPhysicsComponentInAnimation = true;
  // Nothing is unlocked yet, so this call must leave the colliders alone; the same call after the
  // unlock removes them.
  farm->ToggleAnimation(true);
  EXPECT_TRUE(farm->ChunksByObjects()[0].objectModel->AllObjectParts()[0]->collider);
  farm->UnlockAnimation(false);
  farm->ToggleAnimation(true);
  Step();
  EXPECT_FALSE(farm->ChunksByObjects()[0].objectModel->AllObjectParts()[0]->collider);
}

}  // namespace
}  // namespace toyshelf
