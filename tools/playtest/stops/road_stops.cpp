#include <algorithm>

#include "engine/host/device.h"
#include "engine/scene/scenes.h"
#include "level/instruction/instruction_controller.h"
#include "level/level/level.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/packet.h"
#include "mechanics/tap/place2_controller.h"
#include "meta/ranks/rank_manager.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/input/touch_manager.h"
#include "shell/splash/splash_screen.h"

namespace toyshelf::playtest {
namespace {

bool IsState(LevelState state) {
  const Ref<Level> level = PlayedLevel();
  return level && level->CurrentLevelState() == state;
}

/// The packet that has come up in front of the player to be torn open.
Ref<Packet> OpenablePacket() {
  for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
    if (packet->object->IsActive() && packet->IsOpenAvailable()) return packet;
  }
  return {};
}

/// The home screen asks for a tap, with the splash gone from over it.
bool IsHomeAsking() {
  // The splash holds the input until it has faded from over the game.
  const Ref<SplashScreen> splash = Scenes::Find<SplashScreen>();
  const std::vector<AnyRef> owners = TouchManager::Owners();
  const bool isSplashUp = splash && std::ranges::find(owners, AnyRef(splash)) != owners.end();
  return !isSplashUp && static_cast<bool>(FindActive("MenuScreen/Hint/Pill"));
}

/// Building with a mechanic whose packet has been torn open, so that its pieces lie ready.
template <class Mechanic>
Ref<Mechanic> Building(bool& isPacketUp) {
  if (!IsState(LevelState::Playing)) {
    isPacketUp = false;
    return {};
  }
  if (OpenablePacket()) isPacketUp = true;
  if (!isPacketUp || OpenablePacket()) return {};
  const Ref<Mechanic> mechanic = Scenes::Find<Mechanic>();
  // The pour is over and the pieces lie still, ready to be tapped.
  if (!mechanic || !mechanic->IsControllerInitialized() || !mechanic->NeededPart()) return {};
  if constexpr (std::is_same_v<Mechanic, InstructionController>) {
    if (!mechanic->IsPartsCreatedOnTable()) return {};
  }
  return mechanic;
}

/// The first piece of a mechanic placed: the hologram of the second glows at its place.
template <class Mechanic>
void ReachBuilding(Session& session) {
  bool isPacketUp = false;
  PlayUntil(session, [&] { return static_cast<bool>(Building<Mechanic>(isPacketUp)); });
  session.Run(1.5f);
  const Ref<Mechanic> mechanic = Building<Mechanic>(isPacketUp);
  Ref<ObjectPart> piece = mechanic->NeededPart();
  if constexpr (std::is_same_v<Mechanic, InstructionController>) {
    // On the table the piece to tap is one like the slot's, lying in its group.
    const Ref<Chunk> chunk = Scenes::Find<Chunk>();
    for (const ObjectPartByCounts& group : mechanic->ObjectPartsByCounts()) {
      for (const Ref<ObjectPart>& part : *group.objectParts) {
        bool isNeedChange = false;
        if (part->object->IsActive() && chunk->IsSimilarObjects(part, piece, isNeedChange)) {
          piece = part;
        }
      }
    }
  }
  TapAt(session, OnScreen(*piece->object));
  session.Run(1.5f);
}

void ReachCut(Session& session) {
  PlayUntil(session, [] { return IsState(LevelState::OpenBox) && BoxOpenModule::IsBoxReady(); });
  session.Run(0.3f);
  Hold(session, OnScreen(*Scenes::Find<BoxOpenModule>()->object), 0.8f);
}

/// Along the strip from its left end, a little under half the way that tears it by itself.
void ReachPacketOpen(Session& session) {
  PlayUntil(session, [] { return static_cast<bool>(OpenablePacket()); });
  session.Run(1);
  const float width = Screen::Size().x;
  const Vec2 from = OnScreen(*OpenablePacket()->object) + Vec2(-0.2f * width, 0.12f * width);
  Hold(session, from, 0.1f);
  DragTo(session, from, from + Vec2(0.3f * width, 0), 0.4f);
  session.Run(0.2f);
}

/// The built part over its place in the location, pressed a little way in.
void ReachConnect(Session& session) {
  PlayUntil(session, [] { return IsState(LevelState::SetChunk); });
  session.Run(1);
  const Vec2 from = Middle() + Vec2(0, 0.15f * Screen::Size().y);
  Hold(session, from, 0.05f);
  DragTo(session, from, from - Vec2(0, 0.12f * Screen::Size().y), 0.3f);
  session.Run(0.2f);
}

/// Plays on until `reached`, then lets the moment run for `seconds`.
std::function<void(Session&)> PlayTo(bool (*reached)(), float seconds) {
  return [reached, seconds](Session& session) {
    PlayUntil(session, reached);
    session.Run(seconds);
  };
}

}  // namespace

std::vector<Stop> RoadStops() {
  return {
      // The game's first screen: the first location's box on the shelf, asking for a tap.
      {"home", PlayTo([] { return IsState(LevelState::Shelf) && IsHomeAsking(); }, 1)},
      {"box_cut", ReachCut},
      {"packets", PlayTo([] { return IsState(LevelState::ChoosePacket) && IsHomeAsking(); }, 2.0f)},
      {"packet_open", ReachPacketOpen},
      {"instruction", ReachBuilding<InstructionController>},
      {"connect", ReachConnect},
      {"part_done", PlayTo(
                        [] {
                          const Ref<Level> level = PlayedLevel();
                          return IsState(LevelState::ChoosePacket) && IsHomeAsking() &&
                                 level->CompletedChunksCount() > 0;
                        },
                        0.5f)},
      {"win", PlayTo([] { return IsTappable("WinScreen/Panel/Body/Usual/Claim"); }, 1.0f)},
      {"shelf", PlayTo([] { return IsState(LevelState::Prepare); }, 1.6f)},
      {"rank", PlayTo([] { return IsState(LevelState::RankAnimation); }, 1.5f)},
      {"pile", ReachBuilding<Place2Controller>},
      // The seaside's golden part is offered once its other parts stand.
      {"golden_offer", PlayTo([] { return IsTappable("GoldPacketOffer/Watch"); }, 1.8f)},
      {"rank_up", PlayTo(
                      [] {
                        const Ref<RankManager> ranks = Scenes::Find<RankManager>();
                        return IsState(LevelState::RankAnimation) && ranks && ranks->IsRankUp();
                      },
                      2.6f)},
      {"shelf_room", PlayTo([] { return IsState(LevelState::MoveShelfInRoom); }, 2.0f)},
  };
}

}  // namespace toyshelf::playtest
