#pragma once

#include <string>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/tap/mechanic_desk.h"
#include "support/app_test.h"

namespace toyshelf {

/// A desk with the camera director looking at it, the count labels and the hints, and a chunk on
/// which `mechanic` starts as the level would start it, without a packet.
class DeskTest : public AppTest {
 protected:
  void StartDesk(const std::string& model, const std::string& mechanic, bool isDropPieces) {
    Spawn(R"(
name: Camera
position: [0, 10, -7.4]
angles: [54, 0, 0]
Camera: {isMain: true, fieldOfView: 46}
CameraController: {mainCamera: .}
)");
    Spawn("name: EventSystem\nEventSystem: {}\n");
    Spawn("name: TouchManager\nuse: shell/touch_manager\n");
    Spawn(R"(
name: Desk
layer: table
position: [0, -0.25, 0]
BoxCollider: {size: [14, 0.5, 14]}
)");
    Spawn(R"(
name: Ui
Canvas: {referenceResolution: [1080, 1920]}
children:
  - use: instruction/count_labels
  - use: instruction/tutorial_ui
)");
    desk = Spawn("name: Table\nMechanicDesk: {chunkPrefab: " + model + ", mechanicPrefab: " +
                 mechanic + ", chunkLocation: {localPosition: [0, 0, 1.2]}, " +
                 (isDropPieces
                      ? "isDropPieces: true, dropCentre: [0, 1, -1.25], dropSize: [1.2, 0, 0.8]"
                      : "isDropPieces: false") +
                 "}\n")
               ->Get<MechanicDesk>();
    Step();
    chunk = desk->GetChunk();
  }

  Detail& BuildOrder() { return *chunk->Details()[0].detail; }

  /// A finger goes down on the piece where it is on screen, and up again, a frame each.
  void TapOn(const Ref<ObjectPart>& part) {
    const Vec3 point = CameraController::Camera()->WorldToScreenPoint(part->object->Position());
    Press({point.x, point.y});
  }
  void Press(Vec2 point) {
    InputFeed::Finger(0, TouchPhase::Began, point);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, point);
    Step();
  }

  Ref<MechanicDesk> desk;
  Ref<Chunk> chunk;
};

}  // namespace toyshelf
