/*
 * Lays chunk templates out in a row and checks where they land, how the active chunks are ordered
 * and whether they outlive a reset. The level info supplies the function that places each chunk,
 * and the two flags after it tell whether the row has a start and an end chunk.
 */
#include "level/generation/level_by_chunk_generator.h"

#include <gmock/gmock.h>

#include "level/kinds/level_info_by_type.h"
#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using LevelByChunkGeneratorTest = AppTest;

TEST_F(LevelByChunkGeneratorTest, StartAndEndChunksComeAfterTheMiddleOnesAndGroundsMeet) {
  const Ref<LevelByChunkGenerator> layout =
      Spawn(
          "name: Layout\nposition: [1, 0, 2]\nLevelByChunkGenerator: {isNeedDestroyAfterReset: "
          "false}")
          ->Get<LevelByChunkGenerator>();
  const std::vector<Template<BaseChunk>> templates = {
      Template<BaseChunk>::Load("locations/start_a"), Template<BaseChunk>::Load("locations/a1"),
      Template<BaseChunk>::Load("locations/end_a")};
  UsusalLevelInfoByType info;
  const std::vector<Ref<BaseChunk>> made =
      layout->GenerateChunks<BaseChunk>(templates, info.ChunkPositionInGeneratorFunc(), true, true);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0]->object->name, "start_a");
  EXPECT_EQ(made[0]->object->Position(), Vec3(1, 0, 2));
  // Each chunk's near ground edge meets the far edge of the one before.
  EXPECT_NEAR(made[1]->LeftDownPosition().z, made[0]->RightUpPosition().z, 1e-5);
  EXPECT_NEAR(made[2]->LeftDownPosition().z, made[1]->RightUpPosition().z, 1e-5);
  // The result follows the order of the templates, while the active list puts the middle chunk
  // first and the edges after it. The prefab list holds the middle one alone.
  EXPECT_THAT(layout->ActiveChunks(), testing::ElementsAre(made[1], made[0], made[2]));
  ASSERT_EQ(layout->ActiveChunksPrefabs().size(), 1u);
  EXPECT_EQ(layout->ActiveChunksPrefabs()[0], templates[1]);

  layout->ResetGenerator();
  Step();
  // The layout was told not to destroy after a reset, so the chunk is still there a frame later.
  EXPECT_TRUE(made[1]);
}

TEST_F(LevelByChunkGeneratorTest, OneChunkStaysAtTheFirstPlaceAndSetsOnlyTheNearCorner) {
  const Ref<LevelByChunkGenerator> layout =
      Spawn("name: Layout\nLevelByChunkGenerator: {}")->Get<LevelByChunkGenerator>();
  UsusalLevelInfoByType info;
  const auto made =
      layout->GenerateChunks<BaseChunk>({Template<BaseChunk>::Load("locations/a1")},
                                        info.ChunkPositionInGeneratorFunc(), false, false);
  EXPECT_EQ(made[0]->object->Position(), Vec3(0));
  EXPECT_EQ(layout->GroundLeftDownPosition(), made[0]->LeftDownPosition());
  // With a single chunk the far corner is not taken from it and keeps its zero value.
  EXPECT_EQ(layout->GroundRightUpPosition(), Vec3(0));
  // The chunk returned is the one that now fills slot 0, so holding on to it shows what the reset
  // below destroys.
  const Ref<BaseChunk> again = layout->ResetChunk(0);
  EXPECT_EQ(layout->ActiveChunks()[0], again);
  layout->ResetGenerator();
  Step();
  EXPECT_FALSE(again);
}

}  // namespace
}  // namespace toyshelf
