#pragma once

#include <string>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/kinds/level_desk.h"
#include "mechanics/kinds/single_chunk_level.h"
#include "support/app_test.h"

namespace toyshelf {

/// One of the developer scenes of the older level kinds, with counts of what its level reports.
class LevelDeskTest : public AppTest {
 protected:
  template <class Kind>
  Ref<Kind> OpenDesk(const std::string& scene) {
    app->Open(scene);
    Step(2);
    const Ref<Kind> level = Scenes::Find<Kind>();
    level->OnLevelEnded.Subscribe(&listener, [this](bool, int, int, int, bool, bool) { ++ended; });
    level->OnLevelExit.Subscribe(&listener, [this](bool, bool) { ++exited; });
    chunk = level->GetChunk();
    return level;
  }

  /// Lays the loose pieces out apart from each other within the pile's walls, so that each can be
  /// seen and pressed.
  void LayOut() {
    int index = 0;
    for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
      if (!part->object->IsActive()) continue;
      part->DisableRigidbody(false);
      part->object->SetPosition({-2.3f + 1.15f * static_cast<float>(index % 5), 0.3f,
                                 -4.4f - 1.0f * static_cast<float>(index / 5)});
      part->object->SetEulerAngles(Vec3(0));
      ++index;
    }
    Step();
  }

  static Vec2 OnScreen(Vec3 world) {
    const Vec3 point = CameraController::Camera()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }
  void Press(Vec2 point) {
    InputFeed::Finger(0, TouchPhase::Began, point);
    Step();
  }
  void Lift(Vec2 point) {
    InputFeed::Finger(0, TouchPhase::Ended, point);
    Step();
  }
  void TapOn(const Ref<ObjectPart>& part) {
    const Vec2 point = OnScreen(part->object->Position());
    Press(point);
    Lift(point);
  }

  Ref<Chunk> chunk;
  int ended = 0;
  int exited = 0;
};

}  // namespace toyshelf
