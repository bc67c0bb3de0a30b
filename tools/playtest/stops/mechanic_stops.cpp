#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/camera/camera_controller.h"
#include "level/instruction/instruction_controller.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/tap/place2_controller.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

/// Where a piece is on screen, in pixels.
Vec2 OnScreen(const Ref<ObjectPart>& part) {
  const Vec3 point = CameraController::Camera()->WorldToScreenPoint(part->object->Position());
  return {point.x, point.y};
}

/// The instruction table laid out; the player has placed the first piece, so the hologram of the
/// second glows at its slot.
void ReachInstructionTable(Session& session) {
  session.Launch("InstructionDesk");
  session.Run(1);
  const Ref<InstructionController> mechanic = Scenes::Find<InstructionController>();
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  // The piece that lies on the table for the needed one: the first of its group.
  for (const ObjectPartByCounts& group : mechanic->ObjectPartsByCounts()) {
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      bool isNeedChange = false;
      if (part->object->IsActive() &&
          chunk->IsSimilarObjects(part, mechanic->NeededPart(), isNeedChange)) {
        TapAt(session, OnScreen(part));
        session.Run(1.5f);
        return;
      }
    }
  }
}

/// The pile in front of the tractor; the player has tapped the first needed piece out of it.
void ReachPile(Session& session) {
  session.Launch("PileDesk");
  session.Run(2.5f);
  const Ref<Place2Controller> mechanic = Scenes::Find<Place2Controller>();
  TapAt(session, OnScreen(mechanic->NeededPart()));
  session.Run(1.5f);
}

}  // namespace

std::vector<Stop> MechanicStops() {
  return {
      {"instruction", ReachInstructionTable},
      {"pile", ReachPile},
  };
}

}  // namespace toyshelf::playtest
