/*
 * Checks that canvas and camera scalers adapt to the screen's proportions, and that a two-image
 * button swaps its images on each tap. The first test relaunches the app for each screen size and
 * reads the values the scalers have set; the second sends taps through the pointer input.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test.h"
#include "ui/components/change_image_button_component.h"
#include "ui/components/screen_scalers.h"

namespace toyshelf {
namespace {

class ScreenShapeTest : public AppTest {};

TEST_F(ScreenShapeTest, CanvasAndCamerasFitTheShapeOfTheScreen) {
  struct Case {
    Vec2 screen;
    Vec2 reference;
    float scaledView;  ///< By the scaler of all cameras, from 40.
    float mainView;    ///< By the scaler for tall screens, from 40.
  };
  // The scaled view follows height over width, relative to 1920 / 1080 = 1.778: 40 * 1.333 / 1.778
  // = 30 for the squarer screen and 40 * 2.222 / 1.778 = 50 for the tall one. The 33 is the
  // scene's own narrowFieldOfView.
  const Case cases[] = {
      {{1080, 1920}, {1080, 1920}, 40, 40},
      {{1536, 2048}, {1440, 1660}, 30, 40},
      {{1080, 2400}, {1080, 1920}, 50, 33},
  };
  for (const Case& each : cases) {
    // The size has to be in the setup before Relaunch, and the scene is spawned afterwards so that
    // its scalers meet the new screen.
    setup.screenSize = each.screen;
    Relaunch();
    const Ref<SceneObject> scene = Spawn(R"(
name: Scene
children:
  - {name: Ui, Canvas: {}, TabletCanvasScaler: {}}
  - {name: Main, Camera: {isMain: true, fieldOfView: 40}, CameraScaler2: {narrowFieldOfView: 33}}
  - {name: Other, Camera: {fieldOfView: 40}}
  - {name: Scaler, CameraScaler: {mainCameras: [Other]}}
)");
    EXPECT_EQ(scene->Find("Ui")->Get<Canvas>()->ReferenceResolution(), each.reference);
    EXPECT_EQ(TabletCanvasScaler::IsTablet(), each.reference.x == 1440);
    EXPECT_NEAR(scene->Find("Other")->Get<Camera>()->fieldOfView, each.scaledView, 1e-3f);
    // CameraScaler lists only Other, so Main must keep its 40 on the squarer screen and change
    // only through CameraScaler2.
    EXPECT_NEAR(scene->Find("Main")->Get<Camera>()->fieldOfView, each.mainView, 1e-3f);
    EXPECT_EQ(CameraScaler2::IsNarrowFieldOfView(), each.mainView == 33);
  }
}

class TwoImageButtonTest : public UiTest {};

TEST_F(TwoImageButtonTest, ClickingTwiceShowsTheFirstImageAgain) {
  // The child images do not catch the pointer, so a tap on them reaches Switch beneath.
  const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Switch
    UiRect: {sizeDelta: [100, 100]}
    Image: {}
    ChangeImageButtonComponent: {isFirstImage: false, firstImage: On, secondImage: Off}
    children:
      - {name: On, UiRect: {}, Image: {catchesPointer: false}}
      - {name: Off, UiRect: {}, Image: {catchesPointer: false}}
)");
  const Ref<SceneObject> on = canvas->Find("Switch/On");
  const Ref<SceneObject> off = canvas->Find("Switch/Off");
  // isFirstImage is false, so the second image, Off, is the one showing at the start.
  EXPECT_FALSE(on->IsActiveSelf());
  EXPECT_TRUE(off->IsActiveSelf());
  Tap({270, 480});
  EXPECT_TRUE(on->IsActiveSelf());
  EXPECT_FALSE(off->IsActiveSelf());
  Tap({270, 480});
  EXPECT_FALSE(on->IsActiveSelf());
  EXPECT_TRUE(off->IsActiveSelf());
}

}  // namespace
}  // namespace toyshelf
