#include <stdexcept>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/unboxing/packet.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

// The box stands on the desk of its developer scene; the game scene's level brings one there too.
constexpr const char* kUnboxingScene = "Unboxing";

Vec2 BoxOnScreen() { return ScreenPointOf("Box/Body"); }

/// Holds the finger on the box for `seconds` of cutting, and leaves it down.
void ReachCut(Session& session, float seconds) {
  session.Launch(kUnboxingScene);
  session.Run(1);
  Hold(session, BoxOnScreen(), seconds);
}

/// Cuts the box right open and waits while the packets tumble out and the box lifts off them.
void ReachPackets(Session& session) {
  ReachCut(session, 1.7f);
  Lift(session, BoxOnScreen());
  session.Run(1.9f);
}

/// The packet that has come up in front of the player, where it is on screen.
Vec2 OpenablePacketOnScreen() {
  for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
    if (!packet->IsOpenAvailable()) continue;
    const Vec3 at = Camera::Main()->WorldToScreenPoint(packet->object->Position());
    return {at.x, at.y};
  }
  throw std::runtime_error("no packet has come up to be opened");
}

}  // namespace

std::vector<Stop> UnboxingStops() {
  return {
      {"box_cut", [](Session& session) { ReachCut(session, 0.8f); }},
      {"packets", ReachPackets},
      {"packet_open",
       [](Session& session) {
         ReachPackets(session);
         session.Run(1.5f);
         // Along the strip from its left end, a little under half the way that opens it by itself.
         const Vec2 packet = OpenablePacketOnScreen();
         const float width = Screen::Size().x;
         const Vec2 from = packet + Vec2(-0.2f * width, 0.12f * width);
         Hold(session, from, 0.1f);
         DragTo(session, from, from + Vec2(0.3f * width, 0), 0.4f);
         session.Run(0.2f);
       }},
  };
}

}  // namespace toyshelf::playtest
