/*
 * Opens the developer scene that plays a single chunk and follows it from layout to the automatic
 * restart. The fixture relaunches the app as a developer's, opens the scene and finds its
 * controller; the test then collects the chunk through the debug event and waits for a new
 * controller.
 */
#include "level/mechanics/test_chunk_controller.h"

#include "level/instruction/instruction_tutorial_ui.h"
#include "level/mechanics/base_controller.h"
#include "level/model/chunk.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "services/ab_test_controller.h"
#include "support/app_test.h"
#include "ui/debug/debug_window.h"

namespace toyshelf {

class TestChunksSceneTest : public AppTest {
 protected:
  TestChunksSceneTest() {
    // Set before the relaunch, so that the app starts with it.
    setup.isDeveloper = true;
    Relaunch();
    app->Open(TestChunkController::SCENE_NAME);
    Step();
    controller = Scenes::Find<TestChunkController>();
  }

  Ref<TestChunkController> controller;
};

namespace {

TEST_F(TestChunksSceneTest, LaysTheChunkOutWithoutAContainerAndStartsAgainOnceItIsBuilt) {
  ASSERT_TRUE(controller);
  const Ref<Chunk> chunk = controller->CurrentChunk();
  ASSERT_TRUE(chunk && controller->CurrentController());
  EXPECT_EQ(TestChunkController::CurrentPrefab().Path(), "models/house");
  EXPECT_EQ(chunk->object->Parent(), controller->object);
  Run(3);
  // The count labels show over the table that the mechanic laid out by itself.
  const Ref<SceneObject> labels = Scenes::Find<InstructionTutorialUi>()->object->Find("Labels");
  ASSERT_TRUE(labels);
  EXPECT_TRUE(labels->IsActive());
  EXPECT_GT(labels->ChildCount(), 0);

  bool isCollected = false;
  controller->CurrentController()->OnChunkCollected.Subscribe(&listener,
                                                              [&] { isCollected = true; });
  DebugWindow::OnAutoCollect(0.05f);
  // The limit of 3600 frames makes a chunk that never finishes fail the assertion below instead of
  // hanging the test.
  for (int frame = 0; frame < 60 * 60 && !isCollected; ++frame) Step();
  ASSERT_TRUE(isCollected);
  Run(1.5f);
  EXPECT_TRUE(controller) << "started again too soon";
  Run(1);
  // The restart falls between 1.5 and 2.5 seconds after the collection. The old controller's Ref
  // then tests false, so the new one has to be looked up.
  EXPECT_FALSE(controller);
  const Ref<TestChunkController> again = Scenes::Find<TestChunkController>();
  ASSERT_TRUE(again);
  EXPECT_NE(again->CurrentChunk(), chunk);
}

TEST_F(TestChunksSceneTest, TheTwoSwitchesSetTheInstructionLevel) {
  TestChunkController::SetInstructionLevel();
  EXPECT_TRUE(AbTestController::IsInstructionLevel());
  TestChunkController::SetPlaceLevel();
  EXPECT_FALSE(AbTestController::IsInstructionLevel());
}

}  // namespace
}  // namespace toyshelf
