#include "engine/render/camera.h"

#include "engine/host/device.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class CameraTest : public AppTest {
 protected:
  Ref<Camera> Make(const std::string& pose) {
    return Spawn("name: Eye\n" + pose + "\nCamera: {isMain: true, fieldOfView: 60}")->Get<Camera>();
  }
};

TEST_F(CameraTest, ScreenRaysRunRightUpAndForward) {
  const Ref<Camera> camera = Make("position: [0, 0, 0]");
  const Vec2 size = Screen::Size();
  EXPECT_EQ(Camera::Main(), camera);

  const Ray center = camera->ScreenPointToRay(size / 2.0f);
  EXPECT_THAT(center.direction, IsNear(kForward));
  EXPECT_THAT(center.origin, IsNear(Vec3(0, 0, camera->nearClip)));
  // Screen points count from the bottom left, so the top right corner leans right and up.
  const Ray corner = camera->ScreenPointToRay(size);
  EXPECT_GT(corner.direction.x, 0);
  EXPECT_GT(corner.direction.y, 0);
  // The field of view is vertical: the top edge is 30 degrees up.
  const Ray top = camera->ViewportPointToRay({0.5f, 1});
  EXPECT_NEAR(Angle(top.direction, kForward), 30, 1e-3f);
  EXPECT_GT(top.direction.y, 0);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  const Ref<Camera> camera = Make("position: [1, 6, -7]\nangles: [40, 20, 5]");
  for (const Vec3& point : {Vec3(10, 20, 3), Vec3(270, 480, 12), Vec3(530, 900, 50)}) {
    const Vec3 world = camera->ScreenToWorldPoint(point);
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(point, 1e-2f));
    // The ray through a screen point passes through the world point at that depth.
    const Ray ray = camera->ScreenPointToRay(Vec2(point));
    const float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_THAT(ray.At(along), IsNear(world, 1e-3f));
  }
  // A point in front of the camera has its distance along the camera's z as its depth.
  const Vec3 ahead = camera->object->Position() + camera->object->Forward() * 5.0f;
  EXPECT_THAT(camera->WorldToViewportPoint(ahead), IsNear(Vec3(0.5f, 0.5f, 5)));
}

TEST_F(CameraTest, MainIsTheRunningOneMarkedSo) {
  Spawn("name: Side\nCamera: {}");
  EXPECT_FALSE(Camera::Main());
  const Ref<Camera> main = Make("position: [0, 0, 0]");
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace toyshelf
