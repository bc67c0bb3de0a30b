#include "level/instruction/piece_picker.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// The director's camera looking down at two pieces on the table: a low one, and a tall one in
/// front of it that stands just beside the line of sight to the low one.
class PiecePickerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Spawn(R"(
name: Camera
position: [0, 10, -7.4]
angles: [54, 0, 0]
Camera: {isMain: true, fieldOfView: 46}
CameraController: {mainCamera: .}
)");
    low = Spawn(
        "{name: Low, layer: pieces, position: [0, 0.1, 0], BoxCollider: {size: [0.6, "
        "0.2, 0.6]}}");
    tall = Spawn(
        "{name: Tall, layer: pieces, position: [0.17, 0.7, -0.9], BoxCollider: {size: "
        "[0.2, 1.4, 0.2]}}");
    Step();
  }

  static std::string NameOf(const std::optional<Hit>& hit) {
    return hit && hit->collider ? hit->collider->object->name : "nothing";
  }

  /// What a press at the screen point of `target`, shifted by `offset` pixels, picks; and what
  /// the swept sphere alone meets there.
  std::pair<std::string, std::string> PickAt(const Ref<SceneObject>& target, Vec2 offset = {}) {
    const Vec3 point = CameraController::Camera()->WorldToScreenPoint(target->Position());
    InputFeed::Finger(0, TouchPhase::Began, Vec2(point.x, point.y) + offset);
    Step();
    const std::pair picked(NameOf(PiecePicker::Pick(kRadius, LayerMask::Of(9))),
                           NameOf(PiecePicker::SphereCast(kRadius, LayerMask::Of(9))));
    InputFeed::Finger(0, TouchPhase::Ended, Vec2(point.x, point.y) + offset);
    Step();
    return picked;
  }

  static constexpr float kRadius = 0.12f;
  Ref<SceneObject> low;
  Ref<SceneObject> tall;
};

TEST_F(PiecePickerTest, APressOnAPieceTakesThatPieceThoughATallOneStandsCloseInFront) {
  // The tall piece is within the tolerance of the line of sight, so a swept sphere meets it
  // first.
  const auto [picked, swept] = PickAt(low);
  ASSERT_EQ(swept, "Tall");
  EXPECT_EQ(picked, "Low");
  EXPECT_EQ(PickAt(tall).first, "Tall");
}

TEST_F(PiecePickerTest, APressJustBesideAPieceStillTakesIt) {
  // Right of the low piece's edge, where the thin ray finds only the table's empty air.
  const Vec3 edge = CameraController::Camera()->WorldToScreenPoint(Vec3(-0.3f, 0.2f, 0));
  const Vec3 middle = CameraController::Camera()->WorldToScreenPoint(low->Position());
  EXPECT_EQ(PickAt(low, Vec2(edge.x - middle.x - 6, 0)).first, "Low");
  EXPECT_EQ(PickAt(low, Vec2(-400, 0)).first, "nothing");
}

}  // namespace
}  // namespace toyshelf
