#include <vector>

#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/camera/rotate_controller.h"
#include "level/camera/zoom_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

float Pitch(const SceneObject& eye) {
  const Vec3 forward = eye.Forward();
  return Angle(forward, Vec3(forward.x, 0, forward.z));
}

/// A director's camera behind a toy on the desk, and the two controllers that act on them.
class RotateZoomTest : public AppTest {
 protected:
  RotateZoomTest() {
    eye = Spawn(R"(
      name: Eye
      position: [0, 5, -8]
      angles: [30, 0, 0]
      Camera: {isMain: true}
      CameraController: {mainCamera: .}
    )");
    toy = Spawn("{name: Toy, BoxCollider: {size: [1, 1, 1]}}");
    rotate = Spawn(R"(
      name: Turner
      RotateController:
        maxTouchCountForRotation: 1
        rotationSpeed: 10
        angularDrag: 2
        zoomController: ./Zoom
        isZoomEnabled: true
        minAngle: 20
        maxAngle: 70
        xRotationSensitivity: 100
      children:
        - name: Zoom
          ZoomController:
            minMaxZoomSpeed: {minValue: 0.9, maxValue: 1.1}
            minimalTouchCountForTranslate: 1
            minimalTouchCountForZoom: 2
            maxZoomInDistanceFromPlane: 2
            maxZoomOutDistanceFromPlane: 3
            movementCircleOnPlaneRadius: 1
    )")
                 ->Get<RotateController>();
    zoom = rotate->object->Find("Zoom")->Get<ZoomController>();
  }

  void Fingers(const std::vector<Vec2>& at, TouchPhase phase) {
    for (size_t index = 0; index < at.size(); ++index) {
      InputFeed::Finger(static_cast<int>(index) + 1, phase, at[index]);
    }
    Step();
  }

  Ref<SceneObject> eye;
  Ref<SceneObject> toy;
  Ref<RotateController> rotate;
  Ref<ZoomController> zoom;
};

TEST_F(RotateZoomTest, SpinsTheSelectionAndLetsItGo) {
  EXPECT_FALSE(zoom->IsEnabled());
  rotate->SelectObject(toy, {0, 0.5f, 0});
  ASSERT_TRUE(rotate->IsActive());
  EXPECT_EQ(rotate->GetSelectedObject(), toy);
  EXPECT_TRUE(zoom->IsEnabled());
  const Ref<Rigidbody> body = toy->Get<Rigidbody>();
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(body->centerOfMass, Vec3(0, 0.5f, 0));

  rotate->ProcessDrag({0.1f, 0});
  Step(2);
  EXPECT_LT(body->AngularVelocity().y, -0.01f);  // A drag to the right turns it to the left.

  rotate->DeselectObject();
  Step();
  EXPECT_FALSE(toy->Get<Rigidbody>());
  EXPECT_FALSE(rotate->IsActive());
  EXPECT_FALSE(zoom->IsEnabled());
}

TEST_F(RotateZoomTest, SwingsTheCameraWithinItsPitch) {
  rotate->SelectObject(toy);
  const float distance = glm::length(eye->Position());
  const auto offAim = [&] { return Angle(eye->Forward(), -eye->Position()); };
  const float aim = offAim();
  rotate->ProcessDrag({0, -0.1f});  // Down: ten degrees steeper, round the toy.
  EXPECT_NEAR(Pitch(*eye), 40, 0.01f);
  EXPECT_NEAR(glm::length(eye->Position()), distance, 1e-3f);
  EXPECT_NEAR(offAim(), aim, 0.01f);

  rotate->ProcessDrag({0, 0.3f});  // Up past the limit: the step that starts above it runs.
  EXPECT_NEAR(Pitch(*eye), 10, 0.01f);
  const Vec3 low = eye->Position();
  rotate->ProcessDrag({0.1f, 0.1f});
  EXPECT_THAT(eye->Position(), IsNear(low));
  Step(2);
  EXPECT_LT(toy->Get<Rigidbody>()->AngularVelocity().y, -0.01f);  // It spins all the same.
}

TEST_F(RotateZoomTest, APinchZoomsButDoesNotTurn) {
  Input::SetMultiTouchEnabled(false);  // As the game runs everywhere else.
  rotate->SelectObject(toy);
  Fingers({{220, 480}, {320, 480}}, TouchPhase::Began);
  ASSERT_EQ(Input::Touches().size(), 2u);
  const Vec3 before = eye->Position();
  const Vec3 forward = eye->Forward();
  int zooms = 0;
  ZoomController::OnZoom.Subscribe(&listener, [&] { ++zooms; });

  Fingers({{120, 480}, {420, 480}}, TouchPhase::Moved);  // Three times as far apart at once.
  rotate->ProcessDrag({0.2f, 0});
  Step(2);
  EXPECT_GT(zooms, 0);
  EXPECT_NEAR(glm::length(toy->Get<Rigidbody>()->AngularVelocity()), 0, 1e-4f);
  // The camera came a tenth of its way closer to the plane it casts on, four units ahead.
  EXPECT_NEAR(glm::dot(eye->Position() - before, forward), 4 - 4 / 1.1f, 0.01f);

  rotate->DeselectObject();
  Fingers({{120, 480}, {420, 480}}, TouchPhase::Ended);
  Fingers({{220, 480}, {320, 480}}, TouchPhase::Began);
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(RotateZoomTest, PansNoFurtherThanItsCircle) {
  rotate->SelectObject(toy);
  const Vec3 start = eye->Position();
  Vec2 finger(270, 480);
  Fingers({finger}, TouchPhase::Began);
  for (int step = 0; step < 20; ++step) {
    finger.x += 40;
    Fingers({finger}, TouchPhase::Moved);
  }
  const Vec3 moved = eye->Position() - start;
  EXPECT_LT(moved.x, -0.99f);  // The scene follows the finger to the right.
  EXPECT_NEAR(glm::length(moved), 1, 1e-3f);
}

TEST_F(RotateZoomTest, WaitsForTheCameraToArrive) {
  const Ref<CameraController> director = eye->Get<CameraController>();
  AnimationInfo info;
  info.duration = 1;
  director->SetNewCameraLocation({{0, 8, -8}, {45, 0, 0}}, info, false, false);
  rotate->SelectObject(toy);
  Run(1.2f);
  // The plane of movement goes through where the camera arrived, not where it was.
  EXPECT_THAT(zoom->CurrentPlanePosition(), IsNear(Vec3(0, 8, -8)));
}

}  // namespace
}  // namespace toyshelf
