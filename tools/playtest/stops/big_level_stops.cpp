#include <chrono>
#include <string>
#include <vector>

#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/big_level_moves.h"
#include "playtest/stops/groups.h"
#include "playtest/stops/ready.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

// After the second location the rank bar fills and the big levels are offered.
void ReachPromotion(Session& session) {
  ReachGame(session);
  Store::SetInt("last_completed_level", 1);
  session.Step();
  PlayUntil(session, [] { return IsReady("BigLevelPiarScreen/Panel/Body/Play"); });
}

void TapNext(Session& session) {
  TapWhenReady(session, BigLevelScreen("Strip/Next"));
  session.Run(1.5f);
}

/// The level at home, as far as a player can tell it apart.
struct NormalLevel {
  std::string location;
  int builtParts = 0;
  LevelState state = LevelState::None;
  int lastCompletedLevel = 0;

  bool operator==(const NormalLevel&) const = default;
  std::string Text() const {
    return location + " with " + std::to_string(builtParts) + " parts built after level " +
           std::to_string(lastCompletedLevel);
  }
};

NormalLevel HomeLevel() {
  const Ref<Level> level = PlayedLevel();
  Expect(level && level->GetLocationChunk(), "home has no level");
  return {level->GetLocationChunk()->LocationKey(), level->CompletedChunksCount(),
          level->CurrentLevelState(), ProgressManager::LastCompletedLevel()};
}

/// Whether anything of the shown big location moves over a second.
bool IsShownLocationMoving(Session& session) {
  const Ref<LocationChunk> location = ShownBigLevel().locationChunk;
  Expect(static_cast<bool>(location), "the shown big level has no location");
  const auto poses = [&] {
    std::vector<Vec3> all;
    location->object->Walk([&](SceneObject& each) {
      all.push_back(each.Position());
      all.push_back(each.EulerAngles());
    });
    return all;
  };
  const std::vector<Vec3> before = poses();
  session.Run(1);
  const std::vector<Vec3> after = poses();
  // A clip that holds a pose sets it again every frame, give or take the last bits of a float.
  for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
    if (glm::any(glm::greaterThan(glm::abs(after[i] - before[i]), Vec3(1e-3f)))) return true;
  }
  return after.size() != before.size();
}

/// The first big level to its end by pointer: the first part begun here left half-built by the
/// home button and finished after, and the game closed and opened again after the next. Throws when
/// the coins or packets do not add up to the prices and the win, when the finished location does
/// not move after its video, or when the level at home is not as it was.
void BuildWholeBigLevel(Session& session) {
  ReachGame(session);
  ForgetBigLevels();
  Store::SetInt("last_completed_level", 1);
  Store::SetInt("coins_count", 1000);
  Store::SetInt("rank_index_key", 0);
  session.Step();
  ReachGame(session);
  session.Run(2);
  const NormalLevel home = HomeLevel();
  OpenBigLevels(session);
  const int win =
      BigLevelsList::Instance()
          ->BigLevelsSettings()[static_cast<size_t>(BigLevelMode()->CurrentBigLevelIndex())]
          .coinsCountOnWin;
  BuyPacket(session);
  TapObject(session, BigLevelScreen("Bottom/Open/Button"));
  // The home button comes once the packet is torn open; a piece or two may go in meanwhile.
  while (!IsReady("GameScreen/Safe/Home")) {
    if (!ActOnPart(session)) session.Step();
  }
  TapObject(session, "GameScreen/Safe/Home");
  WaitFor(session, BigLevelScreen("Bottom/Open/Button"));
  // The packet bought stays held: it opens without another purchase.
  const int coins = ProgressManager::CoinsCount();
  TapObject(session, BigLevelScreen("Bottom/Open/Button"));
  session.Run(1);
  bool isDone = FinishPart(session);
  ExpectCoins(coins);
  if (!isDone) {
    isDone = BuildPart(session);
    const float progress = ShownBigLevel().chunkProgress;
    RelaunchToBigLevels(session);
    Expect(ShownBigLevel().chunkProgress == progress, "the relaunch lost the big level's parts");
  }
  while (!isDone) isDone = BuildPart(session);
  // Closed on the completion window, the game pays the win when it opens again; the video then
  // sets the location moving from the screen's own button.
  const int beforeWin = ProgressManager::CoinsCount();
  RelaunchToBigLevels(session);
  ExpectCoins(beforeWin + win);
  Expect(!IsShownLocationMoving(session), "the big level moves before its video");
  TapWhenReady(session, BigLevelScreen("Bottom/Animate/Button"));
  WatchVideo(session);
  Expect(!IsTappable(BigLevelScreen("Bottom/Animate/Button")),
         "the animate button stayed after its video");
  Expect(IsShownLocationMoving(session), "the big level does not move after its video");
  ExpectCoins(beforeWin + win);
  // Home again, the level there is as it was; the big levels open again as they were left.
  TapWhenReady(session, BigLevelScreen("Close"));
  PlayOn(
      session,
      [&] {
        const Ref<Level> level = PlayedLevel();
        return level && level->CurrentLevelState() == home.state &&
               FindActive("MenuScreen/Hint/Pill");
      },
      20);
  const NormalLevel after = HomeLevel();
  Expect(after == home, "home holds " + after.Text() + ", not " + home.Text());
  session.Run(1);
  OpenBigLevels(session);
}

/// Every big level of the list in turn, each part paid for, each win checked, each set moving for
/// a video from the screen's own button.
void BuildEveryBigLevel(Session& session) {
  ReachBigLevels(session, 20000, 9);
  const auto& list = BigLevelsList::Instance()->BigLevelsSettings();
  for (size_t index = 0; index < list.size(); ++index) {
    if (index > 0) TapNext(session);
    int parts = 0;
    while (!BuildPart(session)) {
      Expect(++parts < list[index].packetsCount,
             list[index].bigLevelKey + " ended with no completion window");
    }
    const int beforeWin = ProgressManager::CoinsCount();
    TapWhenReady(session, "AnimateBigLevelScreen/Panel/Body/NoThanks");
    WaitFor(session, BigLevelScreen("Close"));
    ExpectCoins(beforeWin + list[index].coinsCountOnWin);
    TapWhenReady(session, BigLevelScreen("Bottom/Animate/Button"));
    WatchVideo(session);
    Expect(!IsTappable(BigLevelScreen("Bottom/Animate/Button")),
           list[index].bigLevelKey + "'s animate button stayed after its video");
  }
  session.Run(1);
}

}  // namespace

std::vector<Stop> BigLevelStops() {
  std::vector<Stop> stops = {
      {"promotion",
       [](Session& session) {
         ReachPromotion(session);
         session.Run(1.5f);
       }},
      // The invitation after the second location opens the first big level.
      {"big_level_promoted",
       [](Session& session) {
         ReachPromotion(session);
         TapObject(session, "BigLevelPiarScreen/Panel/Body/Play");
         WaitFor(session, BigLevelScreen("Close"));
         session.Run(1);
         Expect(BigLevelMode()->CurrentBigLevelIndex() == 0,
                "the invitation opened another big level than the first");
       }},
      {"big_level", [](Session& session) { ReachBigLevels(session, 400, 0); }},
      {"big_level_locked",
       [](Session& session) {
         ReachBigLevels(session, 400, 0);
         TapNext(session);
       }},
      // The slot of those to come lies past the last big level, however many the list holds.
      {"big_level_soon",
       [](Session& session) {
         ReachBigLevels(session, 400, 3);
         for (int taps = 0; IsReady(BigLevelScreen("Strip/Next")); ++taps) {
           Expect(taps <= 5, "the strip had no end after six big levels");
           TapNext(session);
         }
       }},
      {"big_level_inspect",
       [](Session& session) {
         ReachBigLevels(session, 400, 0);
         BuildPart(session);
         TapObject(session, BigLevelScreen("Inspect/Button"));
         WaitFor(session, BigLevelScreen("CloseInspect/Button"));
         session.Run(0.5f);
       }},
      {"big_level_done", BuildWholeBigLevel},
      {"big_level_every", BuildEveryBigLevel},
  };
  for (Stop& stop : BigLevelChestStops()) stops.push_back(std::move(stop));
  return stops;
}

}  // namespace toyshelf::playtest
