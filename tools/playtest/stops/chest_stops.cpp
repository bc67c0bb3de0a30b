#include "engine/scene/scenes.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"
#include "meta/packets/win_packet_ui.h"
#include "playtest/play/extras.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

/// A key lying among the pieces where the player can see it.
bool IsKeyOut() {
  for (const Ref<Key>& key : Scenes::FindAll<Key>()) {
    if (!key->IsCollected() && key->object->IsActive()) return true;
  }
  return false;
}

/// The chests have landed and wait for a key.
bool IsRoomReady() {
  const Ref<ChestController> room = Scenes::Find<ChestController>();
  return room && room->IsChestShown() && room->CurrentKeysCount() == 2 &&
         ChestController::KeysCount() == 2;
}

/// The key glinting in the pile is tapped: it flies to the bar that has slid in for it.
void ReachKey(Session& session) {
  bool isSeen = false;
  PlayUntil(session, [&] {
    isSeen = isSeen || IsKeyOut();
    return isSeen && !IsKeyOut();
  });
  session.Run(0.15f);
}

void ReachRoom(Session& session) {
  PlayUntil(session, IsRoomReady);
  session.Run(0.5f);
}

/// The first chest opened, its prize popped up over it before its coins fly.
void ReachPrize(Session& session) {
  ReachRoom(session);
  OpenChest(session);
  session.Run(0.2f);
}

/// Every chest opened, more keys for videos on the way, and the room closed over a won packet.
void ReachWonPacket(Session& session) {
  PlayUntil(session, [] { return static_cast<bool>(Scenes::Find<WinPacketUi>()); });
  session.Run(1.2f);
}

}  // namespace

std::vector<Stop> ChestStops() {
  return {
      {"key", ReachKey},
      {"chest_room", ReachRoom},
      {"chest_prize", ReachPrize},
      {"won_packet", ReachWonPacket},
  };
}

}  // namespace toyshelf::playtest
