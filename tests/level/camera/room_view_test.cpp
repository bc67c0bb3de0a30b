#include <vector>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "level/camera/view_fit.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class RoomViewTest : public AppTest {};

TEST_F(RoomViewTest, KeepsTheWidthOnTallScreensAndTheHeightOnSquareOnes) {
  struct Case {
    Vec2 screen;
    float fieldOfView;
  };
  for (const Case& test : {Case{{540, 960}, 46}, Case{{540, 1200}, 55.9f}, Case{{768, 1024}, 46},
                           Case{{1080, 2400}, 55.9f}}) {
    SCOPED_TRACE(test.screen.y);
    setup.screenSize = test.screen;
    Relaunch();
    const Ref<Camera> camera = Instantiate(Template<>::Load("camera/camera"))->Get<Camera>();
    EXPECT_NEAR(camera->fieldOfView, test.fieldOfView, 0.01f);
  }
}

TEST_F(RoomViewTest, DrawsTheRoomInAFewMergedMeshes) {
  const Ref<SceneObject> room = Instantiate(Template<>::Load("room/room"));
  Step();
  int drawn = 0;
  for (const Ref<MeshRenderer>& renderer : room->GetAllInChildren<MeshRenderer>()) {
    if (renderer->IsRunning()) ++drawn;
  }
  // The table and the walls each merge into one for each kind of shadow that their pieces cast
  // or take.
  EXPECT_GT(drawn, 0);
  EXPECT_LE(drawn, 6);
}

}  // namespace
}  // namespace toyshelf
