/*
 * Checks rebuilding the current level through one call with two flags. With both set, the old
 * level is gone and the new one stands when the call returns; with both clear, a level that is
 * there is kept and only announced again.
 */
#include "shell/level_loop/level_manager.h"

#include <gmock/gmock.h>

#include "level/level/level_fixture.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {
namespace {

using LevelManagerTest = LevelFixture;

TEST_F(LevelManagerTest, AnImmediateRebuildHappensWithinTheCallAndLetsInputGo) {
  StartLoop();
  const Ref<LevelManager> manager = LevelManager::Instance();
  const Ref<BaseLevel> first = manager->CurrentLevel();
  manager->DestroyAndCreateLevel(true, true);
  // No frame is stepped here, so the old level must be destroyed inside the call itself.
  EXPECT_FALSE(first);
  ASSERT_TRUE(manager->CurrentLevel());
  EXPECT_EQ(manager->CurrentLevel()->object->name, "Level 1");
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(LevelManagerTest, WithoutARebuildTheSameLevelIsAnnouncedAgain) {
  StartLoop();
  const Ref<LevelManager> manager = LevelManager::Instance();
  const Ref<BaseLevel> first = manager->CurrentLevel();
  int created = 0;
  // Subscribed after the loop has started, so the first level's own announcement is not counted.
  LevelManager::OnLevelCreated.Subscribe(&listener, [&] { ++created; });
  manager->DestroyAndCreateLevel(false, false);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(manager->CurrentLevel(), first);

  // Once taken away, the level counts as absent, and the same call builds a new one.
  manager->DestroyLevel();
  EXPECT_FALSE(manager->CurrentLevel());
  manager->DestroyAndCreateLevel(false, false);
  EXPECT_EQ(created, 2);
  EXPECT_TRUE(manager->CurrentLevel());
}

}  // namespace
}  // namespace toyshelf
