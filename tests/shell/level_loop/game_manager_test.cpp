/*
 * Checks which window follows a lost level. The end of a level is announced through the level
 * manager's static event, with no level played, and the spawned game manager answers by opening
 * the revive or the lose window.
 */
#include "shell/level_loop/game_manager.h"

#include "engine/ui/text.h"
#include "level/model/base_chunk.h"
#include "meta/home/meta_test.h"
#include "shell/level_loop/ended_level_info.h"
#include "shell/level_loop/level_manager.h"

namespace toyshelf {
namespace {

class GameManagerTest : public MetaTest {
 protected:
  GameManagerTest() {
    Spawn("name: Game\nGameManager: {}");
    // A frame passes before any level ends, so that the game manager has started by then.
    Step();
  }

  /// Ends a level that was lost after `completed` of `needed` parts, as the level loop reports it.
  void ExitLost(int completed, int needed, bool canRevive) {
    EndedLevelInfo info;
    info.completedChunksCount = completed;
    info.neededChunksCount = needed;
    info.canRevive = canRevive;
    info.chunkType = ChunkType::Game;
    LevelManager::OnLevelExit(true, info);
    // The window is given a second, or 60 frames, to open.
    Run(1);
  }
};

TEST_F(GameManagerTest, ALostLevelThatMayReviveOpensTheReviveWindowWithItsShareBuilt) {
  ExitLost(2, 3, true);
  const Ref<SceneObject> revive = Window("ReviveScreen");
  ASSERT_TRUE(revive);
  // 2 of 3 parts is 66.67 percent, and the share is cut down to 66, not rounded to 67.
  EXPECT_EQ(revive->Find("Panel/Body/Percent")->Get<Text>()->text, "已完成66%");
  EXPECT_FALSE(Window("LoseScreen"));
}

TEST_F(GameManagerTest, ALostLevelThatMayNotReviveOpensTheLoseWindow) {
  ExitLost(1, 3, false);
  EXPECT_TRUE(Window("LoseScreen"));
  EXPECT_FALSE(Window("ReviveScreen"));
}

}  // namespace
}  // namespace toyshelf
