/*
 * Drives the choice of which part of a level offers a key, by calling SetUp with a location and a
 * part index. The choice is kept as text, level;part;taken, and the offer is read through a static
 * call. Each test therefore puts the saved level, the part count and any earlier choice in place
 * before SetUp.
 */
#include "engine/host/store.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "meta/chests/chest_controller.h"
#include "shell/progress/progress_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class KeysTest : public AppTest {
 protected:
  KeysTest() {
    chests = Spawn("name: Chests\nChestController: {}\n")->Get<ChestController>();
    location = Spawn("name: Location\nLocationChunk: {locationKey: test}\n")->Get<LocationChunk>();
  }
  // Only the number of parts matters, so the entries stay empty.
  void Parts(int count) { location->ChunksByObjects().resize(static_cast<size_t>(count)); }

  Ref<ChestController> chests;
  Ref<LocationChunk> location;
};

TEST_F(KeysTest, TheFirstLevelsFirstPartAndAnyLastPartOfferNoKey) {
  ProgressManager::SetLastCompletedLevel(0);
  Parts(2);
  chests->SetUp(location, 0);
  EXPECT_FALSE(ChestController::IsKeyAvailable());
  // With part 0 ruled out the choice falls on part 1, which is also the last, so the SetUp below
  // offers nothing either.
  EXPECT_EQ(ChestController::ChunkOnLevelWithKey(), "0;1;0");
  chests->SetUp(location, 1);
  EXPECT_FALSE(ChestController::IsKeyAvailable());
}

TEST_F(KeysTest, AnUncollectedKeyStaysOnOfferUntilTheLastPart) {
  ProgressManager::SetLastCompletedLevel(5);
  Parts(4);
  ChestController::SetChunkOnLevelWithKey("5;1;0");
  // Entry 5;1;0 starts the offer at part 1. Part 2 keeps it because the key was not taken, and
  // part 3 is the last of four.
  const std::vector<bool> offered = {false, true, true, false};
  for (int part = 0; part < 4; ++part) {
    chests->SetUp(location, part);
    EXPECT_EQ(ChestController::IsKeyAvailable(), offered[static_cast<size_t>(part)]) << part;
  }
  // The final 1 marks the key as taken, so part 2, which offered it above, no longer does.
  ChestController::SetChunkOnLevelWithKey("5;1;1");
  chests->SetUp(location, 2);
  EXPECT_FALSE(ChestController::IsKeyAvailable());
  // Another level's entry, or a broken one, is replaced by a new choice.
  ChestController::SetChunkOnLevelWithKey("4;1");
  chests->SetUp(location, 0);
  EXPECT_TRUE(ChestController::ChunkOnLevelWithKey().starts_with("5;"));
}

TEST_F(KeysTest, TwoKeysHeldOfferNoneAndTheCountIsSaved) {
  std::vector<int> told;
  ChestController::OnKeysCountChanged.Subscribe(&listener, [&](int keys) { told.push_back(keys); });
  ChestController::SetKeysCount(2);
  EXPECT_EQ(Store::GetInt("key_count"), 2);
  EXPECT_EQ(told, std::vector<int>{2});
  Parts(4);
  ProgressManager::SetLastCompletedLevel(3);
  chests->SetUp(location, 0);
  EXPECT_FALSE(ChestController::IsKeyAvailable());
}

TEST_F(KeysTest, AnOfferEndsWithItsLevel) {
  ProgressManager::SetLastCompletedLevel(3);
  Parts(3);
  ChestController::SetChunkOnLevelWithKey("3;0;0");
  chests->SetUp(location, 0);
  ASSERT_TRUE(ChestController::IsKeyAvailable());
  // The offer is static, so it has to be cleared when its controller goes.
  Destroy(chests->object);
  Step();
  EXPECT_FALSE(ChestController::IsKeyAvailable());
}

}  // namespace
}  // namespace toyshelf
