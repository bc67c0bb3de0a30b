/*
 * Drives a bare BaseLevel through start, end and exit, first too early and then in turn, counting
 * the two signals it sends. It then checks which chunks the level accepts as its current one.
 */
#include "level/kinds/base_level.h"

#include <gmock/gmock.h>

#include "support/app_test.h"

namespace toyshelf {
namespace {

class PlainLevel final : public BaseLevel {};

using BaseLevelTest = AppTest;

TEST_F(BaseLevelTest, ALevelStartsEndsAndExitsOnlyInThatOrder) {
  const Ref<PlainLevel> level = SceneObject::Create("Level")->Add<PlainLevel>();
  const Ref<BaseChunk> chunk = SceneObject::Create("Chunk")->Add<BaseChunk>();
  auto info = std::make_shared<BaseLevelInfo>();
  info->chunks = {chunk};
  level->Initialize(info);
  int ended = 0;
  int exited = 0;
  level->OnLevelEnded.Subscribe(&listener, [&] { ++ended; });
  level->OnLevelExit.Subscribe(&listener, [&] { ++exited; });

  // Nothing has started yet, so neither call may reach a listener.
  level->EndLevel(true, 50, false, true);
  level->ExitLevel(true, false);
  EXPECT_EQ(ended + exited, 0);
  level->StartLevel(true, true);
  level->EndLevel(true, 50, false, true);
  // The repeated end must not be told again, so the count stays at 1.
  level->EndLevel(true, 50, false, true);
  level->StartLevel(true, true);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(level->IsLevelStarted());
  level->ExitLevel(true, false);
  level->ExitLevel(true, false);
  // Unlike the end, each of the two exits is told.
  EXPECT_EQ(exited, 2);

  // A chunk outside info->chunks leaves the index at -1.
  level->NewChunkCreated(SceneObject::Create("Other")->Add<BaseChunk>());
  EXPECT_EQ(level->CurrentChunkIndex(), -1);
  level->NewChunkCreated(chunk);
  EXPECT_EQ(level->CurrentChunkIndex(), 0);
  EXPECT_EQ(level->GetChunkType(), ChunkType::Game);
}

}  // namespace
}  // namespace toyshelf
