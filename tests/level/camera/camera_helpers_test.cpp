/*
 * Checks two helpers around the camera: a test director that takes its viewpoint from a switch
 * instead of from the event it hears, and a helper that photographs a chunk's model. The shot
 * borrows the model from its chunk and has to return it unchanged, while the test placement leaves
 * it in the studio. Both parts use parents that are moved, turned or scaled, so that local and
 * world values differ.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "level/camera/camera_shot_helper.h"
#include "level/camera/test_camera_controller.h"
#include "level/mechanics/base_controller.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "services/ab_test_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class CameraHelpersTest : public AppTest {};

TEST_F(CameraHelpersTest, ATestDirectorLooksFromTheSwitchedViewpoint) {
  // The setup is changed before the relaunch, so that the app starts again with it, and the scene
  // is spawned after that.
  setup.isDeveloper = true;
  Relaunch();
  const Ref<SceneObject> eye = Spawn(R"(
    name: Eye
    Camera: {isMain: true}
    TestCameraController:
      mainCamera: .
      cameraStartLocationByMechanics:
        - {mechanicType: Tap, location: {localPosition: [0, 10, -6], localEulerAngles: [56, 0, 0]}}
        - {mechanicType: Instruction, location: {localPosition: [0, 11, -5]}}
      moveCameraToNormalLocationAnimationInfo: {duration: 1}
  )");
  // The first start jumps; the mechanic's own place and kind do not count.
  BaseController::OnControllerInitialized({4, 0, 4}, MechanicType::Instruction);
  // With the switch off, the Tap viewpoint is used although Instruction was raised. Following the
  // event would give (4, 11, -1).
  EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 10, -6)));

  AbTestController::SetInstructionLevel(true);
  BaseController::OnControllerInitialized({4, 0, 4}, MechanicType::Tap);
  // The second move is animated, so the camera has not left yet; the switch now picks the
  // Instruction viewpoint, though Tap was raised.
  EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 10, -6)));
  Run(1.1f);
  EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 11, -5)));
}

TEST_F(CameraHelpersTest, AShotLeavesTheModelWhereItWas) {
  const Ref<SceneObject> studio = Spawn(R"(
    name: Studio
    position: [50, 0, 0]
    CameraShotHelper: {shotCamera: ./Lens, placeForShot: ./Place, texture: {size: [64, 64]}}
    children:
      - {name: Lens, position: [0, 0, -4], Camera: {}}
      - {name: Place, position: [0, 1, 0], angles: [0, 90, 0]}
  )");
  // A moved and scaled table gives the model a world scale of 2 * 0.5 = 1, different from its
  // local scale of 0.5.
  const Ref<SceneObject> table = Spawn("{name: Table, position: [1, 2, 3], scale: 2}");
  const Ref<Chunk> chunk = Spawn(R"(
    name: Cart
    Chunk: {parentObject: Model, objectModel: Model}
    children:
      - {name: Model, position: [0, 1, 0], angles: [0, 30, 0], scale: 0.5, ObjectModel: {}}
  )",
                                 table)
                               ->Get<Chunk>();
  const Ref<CameraShotHelper> helper = studio->Get<CameraShotHelper>();
  // The helper keeps its lens switched off outside of a shot.
  EXPECT_FALSE(studio->Find("Lens")->Get<Camera>()->IsEnabled());
  const Ref<SceneObject> model = chunk->ParentObject();
  // A copy of the whole matrix, to show any drift in position, turn or scale after the model has
  // changed parents and come back.
  const Mat4 before = model->Matrix();
  ObjectPreviewInfo info;
  info.eulerAngles = {10, 20, 0};
  info.scaleCoefficient = 3;
  info.localPosition = {0, 0.5f, 0};

  const std::shared_ptr<Texture> picture = helper->TakeCameraShot(chunk, info);
  EXPECT_EQ(picture->Size(), Vec2(64, 64));
  EXPECT_EQ(model->Parent(), chunk->object);
  EXPECT_THAT(model->LocalScale(), IsNear(Vec3(0.5f)));
  // The columns are compared with a small tolerance, as going through another parent may round.
  for (int column = 0; column < 4; ++column) {
    EXPECT_THAT(Vec4(model->Matrix()[column]), IsNear(Vec4(before[column]), 1e-4f));
  }

  helper->TestSetChunkOnPosition(chunk, info);
  EXPECT_EQ(model->Parent(), studio->Find("Place"));
  // The place stands at (50, 1, 0) in the world, and the preview's offset adds 0.5 to its height.
  EXPECT_THAT(model->Position(), IsNear(Vec3(50, 1.5f, 0)));
  // The angles are those of the preview in world space; the place's own turn of 90 degrees is not
  // added.
  EXPECT_THAT(model->EulerAngles(), IsNear(Vec3(10, 20, 0), 0.01f));
  // The coefficient multiplies the world scale of 1. Applied to the local 0.5 it would give 1.5.
  EXPECT_THAT(model->WorldScale(), IsNear(Vec3(3)));  // Three times its size on the table.
}

}  // namespace
}  // namespace toyshelf
