#include <stdexcept>
#include <string>

#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kScreen = "BigLevelScreen/Safe/";

std::string Screen(const std::string& path) { return kScreen + path; }

/// The button at `path` takes a tap, grown to its size, with nothing holding the input.
bool IsReady(const std::string& path) {
  if (!IsTappable(path) || !TouchManager::Owners().empty()) return false;
  const Ref<SceneObject> button = FindActive(path);
  return button && button->WorldScale().x / button->Parent()->WorldScale().x > 0.9f;
}

/// Steps until the button at `path` is ready; throws when it is not within `seconds`.
void WaitFor(Session& session, const std::string& path, float seconds = 20) {
  for (int frame = 0; !IsReady(path); ++frame) {
    if (frame > static_cast<int>(seconds / Session::kStep)) {
      throw std::runtime_error(path + " did not come in " + std::to_string(seconds) + " s" +
                               (IsTappable(path) ? ", the input being held" : ""));
    }
    session.Step();
  }
}

/// From home, by its big levels' button.
void OpenBigLevels(Session& session) {
  TapObject(session, "Menu/Epic");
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
  WaitFor(session, Screen("Strip/Next"));
  TapObject(session, Screen("Strip/Next"));
  session.Run(1.5f);
}

constexpr const char* kCompletionAnimate = "AnimateBigLevelScreen/Panel/Body/Animate";

/// The video that sets a big level moving covers the screen's button at once; the button hides
/// once the video has paid.
bool IsVideoOrAnimateUp() {
  return FindActive("PublisherCards/Card") || IsTappable(Screen("Bottom/Animate/Button"));
}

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
    // The free coins come up over a long build; a player closes them and builds on.
    if (CloseFreeCoins(session)) continue;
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

/// Buys a packet, or takes one already held, opens it and builds its part; true when it was the
/// big level's last.
bool BuildPart(Session& session) {
  // A packet held from before, won or granted, opens without a purchase.
  if (!IsReady(Screen("Bottom/Open/Button"))) BuyPacket(session);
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
  for (int frame = 0; IsVideoOrAnimateUp(); ++frame) {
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

/// Every big level of the list built to its last part by pointer and set moving, one after the
/// other along the strip, by a player of the highest rank with coins enough for them all. Throws
/// when a big level ends without its completion window, or its win does not add to the coins.
void BuildEveryBigLevel(Session& session) {
  ReachBigLevels(session, 20000, 9);
  const auto& list = BigLevelsList::Instance()->BigLevelsSettings();
  for (size_t index = 0; index < list.size(); ++index) {
    if (index > 0) TapNext(session);
    int parts = 0;
    while (!BuildPart(session)) {
      if (++parts >= list[index].packetsCount) {
        throw std::runtime_error(list[index].bigLevelKey + " ended with no completion window");
      }
    }
    const int beforeWin = ProgressManager::CoinsCount();
    WaitFor(session, "AnimateBigLevelScreen/Panel/Body/NoThanks");
    TapObject(session, "AnimateBigLevelScreen/Panel/Body/NoThanks");
    WaitFor(session, Screen("Close"));
    ExpectCoins(beforeWin + list[index].coinsCountOnWin);
    // The screen's own button then sets the finished big level moving, for a video.
    WaitFor(session, Screen("Bottom/Animate/Button"));
    TapObject(session, Screen("Bottom/Animate/Button"));
    for (int frame = 0; IsVideoOrAnimateUp(); ++frame) {
      if (frame > static_cast<int>(20 / Session::kStep)) {
        throw std::runtime_error(list[index].bigLevelKey +
                                 "'s animate button stayed after its video");
      }
      session.Step();
    }
  }
  session.Run(1);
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
      // The slot of those still to come stands after the last big level, however many there are.
      {"big_level_soon",
       [](Session& session) {
         ReachBigLevels(session, 400, 3);
         // The slot of those to come lies past the last big level, however many the list holds.
         for (size_t i = 0; i < BigLevelsList::Instance()->BigLevelsSettings().size(); ++i) {
           TapNext(session);
         }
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
      {"big_level_every", BuildEveryBigLevel},
  };
}

}  // namespace toyshelf::playtest
