#include <stdexcept>
#include <string>

#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "playtest/stops/ready.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kScreen = "BigLevelScreen/Safe/";

std::string Screen(const std::string& path) { return kScreen + path; }

/// From home, by its big levels' button.
void OpenBigLevels(Session& session) {
  // Its face takes taps once it has grown in.
  WaitFor(session, "Menu/Epic/Face");
  TapObject(session, "Menu/Epic/Face");
  WaitFor(session, Screen("Close"));
  session.Run(1);
}

/// The game opened again, on to the big levels.
void RelaunchToBigLevels(Session& session) {
  session.Launch();
  ReachGame(session);
  session.Run(2);
  OpenBigLevels(session);
}

// A player back with a location built, coins saved and a rank, so that home has its menu buttons
// and the big levels' button opens on the first big level.
void ReachBigLevels(Session& session, int coins, int rankIndex) {
  ReachGame(session);
  Store::SetInt("last_completed_level", 1);
  Store::SetInt("coins_count", coins);
  Store::SetInt("rank_index_key", rankIndex);
  session.Step();
  RelaunchToBigLevels(session);
}

// After the second location the rank bar fills and the big levels are offered.
void ReachPromotion(Session& session) {
  ReachGame(session);
  Store::SetInt("last_completed_level", 1);
  session.Step();
  PlayUntil(session, [] { return IsReady("BigLevelPiarScreen/Panel/Body/Play"); });
}

void ExpectCoins(int coins) {
  if (ProgressManager::CoinsCount() == coins) return;
  throw std::runtime_error("the coins are " + std::to_string(ProgressManager::CoinsCount()) +
                           ", not " + std::to_string(coins));
}

void TapNext(Session& session) {
  TapObject(session, Screen("Strip/Next"));
  session.Run(1.5f);
}

constexpr const char* kCompletionAnimate = "AnimateBigLevelScreen/Panel/Body/Animate";

/// Buys a packet at the price its button shows; throws when the coins do not go down by it.
void BuyPacket(Session& session) {
  WaitFor(session, Screen("Bottom/Buy"));
  const int price = std::stoi(FindActive(Screen("Bottom/Buy/Price/Value"))->Get<Text>()->text);
  const int coins = ProgressManager::CoinsCount();
  TapObject(session, Screen("Bottom/Buy"));
  WaitFor(session, Screen("Bottom/Open/Button"));
  ExpectCoins(coins - price);
}

/// Builds the held packet's part from where it stands to the press, until the screen is back, or
/// the completion window asks when the part was the last. True in that case.
bool FinishPart(Session& session) {
  int start = session.Frames();
  int retries = 0;
  const auto past = [&](float seconds) {
    return session.Frames() - start > static_cast<int>(seconds / Session::kStep);
  };
  while (!IsReady(Screen("Close")) && !IsReady(kCompletionAnimate)) {
    // A player who cannot get at the piece under the pile leaves and opens the packet afresh.
    if (past(90) && IsReady("GameScreen/Safe/Home")) {
      if (++retries > 3) throw std::runtime_error("the part was not built in four tries");
      TapObject(session, "GameScreen/Safe/Home");
      WaitFor(session, Screen("Bottom/Open/Button"));
      TapObject(session, Screen("Bottom/Open/Button"));
      start = session.Frames();
      continue;
    }
    if (past(300)) throw std::runtime_error("the part was not built in 300 s");
    if (!ActOnPart(session)) session.Step();
  }
  session.Run(1);
  return IsReady(kCompletionAnimate);
}

/// Buys a packet, opens it and builds its part; true when it was the big level's last.
bool BuildPart(Session& session) {
  BuyPacket(session);
  TapObject(session, Screen("Bottom/Open/Button"));
  session.Run(1);
  return FinishPart(session);
}

/// The first big level to its end by pointer, from whatever of it is built: the first part begun
/// here left half-built by the home button and finished after, and the game closed and opened
/// again after the next. Throws when the coins do not add up to the prices and the win.
void BuildWholeBigLevel(Session& session) {
  constexpr int kWin = 300;
  ReachBigLevels(session, 1000, 0);
  BuyPacket(session);
  TapObject(session, Screen("Bottom/Open/Button"));
  // The home button comes once the packet is torn open; a piece or two may go in meanwhile.
  while (!IsReady("GameScreen/Safe/Home")) {
    if (!ActOnPart(session)) session.Step();
  }
  TapObject(session, "GameScreen/Safe/Home");
  WaitFor(session, Screen("Bottom/Open/Button"));
  // The packet bought stays held: it opens without another purchase.
  const int coins = ProgressManager::CoinsCount();
  TapObject(session, Screen("Bottom/Open/Button"));
  session.Run(1);
  bool isDone = FinishPart(session);
  ExpectCoins(coins);
  if (!isDone) {
    isDone = BuildPart(session);
    RelaunchToBigLevels(session);
  }
  while (!isDone) isDone = BuildPart(session);
  // Closed on the completion window, the game pays the win when it opens again; the video then
  // sets the port moving from the screen's own button.
  const int beforeWin = ProgressManager::CoinsCount();
  RelaunchToBigLevels(session);
  ExpectCoins(beforeWin + kWin);
  WaitFor(session, Screen("Bottom/Animate/Button"));
  TapObject(session, Screen("Bottom/Animate/Button"));
  // The video plays over the game; the button goes when it has been watched.
  for (int frame = 0; IsTappable(Screen("Bottom/Animate/Button")); ++frame) {
    if (frame > static_cast<int>(20 / Session::kStep)) {
      throw std::runtime_error("the animate button stayed after its video");
    }
    session.Step();
  }
  ExpectCoins(beforeWin + kWin);
  // Home again, the level there is as it was; the big levels open again as they were left.
  WaitFor(session, Screen("Close"));
  TapObject(session, Screen("Close"));
  for (int frame = 0; !FindActive("MenuScreen/Hint/Pill"); ++frame) {
    if (frame > static_cast<int>(20 / Session::kStep)) {
      throw std::runtime_error("home did not come back after the big levels");
    }
    session.Step();
  }
  session.Run(1);
  OpenBigLevels(session);
}

}  // namespace

std::vector<Stop> BigLevelStops() {
  return {
      {"promotion",
       [](Session& session) {
         ReachPromotion(session);
         session.Run(1.5f);
       }},
      // The invitation's play button opens the big level it shows.
      {"big_level_promoted",
       [](Session& session) {
         ReachPromotion(session);
         TapObject(session, "BigLevelPiarScreen/Panel/Body/Play");
         WaitFor(session, Screen("Close"));
         session.Run(1);
       }},
      {"big_level", [](Session& session) { ReachBigLevels(session, 400, 0); }},
      {"big_level_locked",
       [](Session& session) {
         ReachBigLevels(session, 400, 0);
         TapNext(session);
       }},
      {"big_level_soon",
       [](Session& session) {
         ReachBigLevels(session, 400, 3);
         TapNext(session);
         TapNext(session);
       }},
      {"big_level_inspect",
       [](Session& session) {
         ReachBigLevels(session, 400, 0);
         BuildPart(session);
         TapObject(session, Screen("Inspect/Button"));
         WaitFor(session, Screen("CloseInspect/Button"));
         session.Run(0.5f);
       }},
      {"big_level_done", BuildWholeBigLevel},
  };
}

}  // namespace toyshelf::playtest
