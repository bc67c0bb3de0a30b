// The big levels opened from the chest room, by its won packet.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_level_saved_info.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_controller.h"
#include "meta/packets/win_packet_ui.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/big_level_moves.h"
#include "playtest/stops/ready.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

/// The chests have landed and wait for a key.
bool IsRoomReady() {
  const Ref<ChestController> room = Scenes::Find<ChestController>();
  return room && room->IsChestShown() && room->CurrentKeysCount() == 2 &&
         ChestController::KeysCount() == 2;
}

/// Coins that the room's opened chests hold, the k-th opened giving the k-th prize.
int OpenedCoins(const ChestController& room) {
  const auto opened = std::ranges::count_if(
      room.CurrentChests(), [](const Ref<Chest>& chest) { return chest && chest->IsOpen(); });
  int coins = 0;
  for (int i = 0; i < opened && i < static_cast<int>(room.CurrentChestPrizeInfos().size()); ++i) {
    const ChestPrizeInfo& prize = room.CurrentChestPrizeInfos()[static_cast<size_t>(i)];
    if (!prize.isPacket) coins += prize.prizeAmount;
  }
  return coins;
}

/// The level at home: its location and its parts built.
std::string HomeLevel() {
  const Ref<Level> level = PlayedLevel();
  Expect(level && level->GetLocationChunk(), "home has no level");
  return level->GetLocationChunk()->LocationKey() + " with " +
         std::to_string(level->CompletedChunksCount()) + " parts built";
}

/// A player back with two keys, new to the big levels: the room opens after the next part, and
/// its won packet, built at once, opens the big levels on the prize's big level with that packet
/// held. Throws when the mode does not come so, when the packet is not counted once, or when the
/// coins are not those before the room and its chests' coins. Gives the level at home as it was.
std::string ReachBigLevelsFromChest(Session& session) {
  ReachGame(session);
  ForgetBigLevels();
  ChestController::SetKeysCount(2);
  session.Step();
  PlayUntil(session, IsRoomReady);
  const int coins = ProgressManager::CoinsCount();
  const std::string home = HomeLevel();
  PlayOn(session, [] { return static_cast<bool>(Scenes::Find<WinPacketUi>()); });
  const Ref<ChestController> room = Scenes::Find<ChestController>();
  const int index = room->BigLevelIndex();
  Expect(index >= 0, "the room's main prize is no big level's packet");
  const int expected = coins + OpenedCoins(*room);
  const Ref<BigLevelController> mode = BigLevelMode();
  const BigLevelInfo& info = mode->BigLevelInfos()[static_cast<size_t>(index)];
  const int held = info.bigLevelSavedInfo->BoughtPacketsCount();
  Expect(held == 1, "the room gave " + std::to_string(held) + " packets, not one");
  TapWhenReady(session, "WinPacket/Panel/Content/Build");
  WaitFor(session, BigLevelScreen("Bottom/Open/Button"), 30);
  session.Run(1);
  Expect(mode->CurrentBigLevelIndex() == index,
         "the big levels opened on " + std::to_string(mode->CurrentBigLevelIndex()) +
             ", not on the prize's " + std::to_string(index));
  Expect(info.bigLevelSavedInfo->BoughtPacketsCount() == held &&
             info.existedPackets.size() == static_cast<size_t>(held),
         "the won packet is not held once: " +
             std::to_string(info.bigLevelSavedInfo->BoughtPacketsCount()) + " bought, " +
             std::to_string(info.existedPackets.size()) + " laid out");
  Expect(ProgressManager::CoinsCount() == expected,
         "the coins are " + std::to_string(ProgressManager::CoinsCount()) + ", not " +
             std::to_string(expected) + " as the room's were added");
  return home;
}

/// Out of the big levels opened from the room: home has the level that the room broke into, with
/// its parts built as they were.
void LeaveBigLevelsFromChest(Session& session) {
  const std::string home = ReachBigLevelsFromChest(session);
  TapObject(session, BigLevelScreen("Close"));
  PlayOn(
      session, [] { return PlayedLevel() && FindActive("MenuScreen/Hint/Pill"); }, 30);
  session.Run(1);
  Expect(HomeLevel() == home, "home holds " + HomeLevel() + ", not " + home);
}

}  // namespace

std::vector<Stop> BigLevelChestStops() {
  return {
      {"big_level_from_chest", [](Session& session) { ReachBigLevelsFromChest(session); }},
      {"big_level_from_chest_back", LeaveBigLevelsFromChest},
  };
}

}  // namespace toyshelf::playtest
