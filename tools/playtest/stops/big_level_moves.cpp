/*
 * Plays the big levels as a player would and checks the books after each move. BuyPacket and
 * FinishPart note what the shown big level holds, act through the screen, change their note by
 * what the move should cost or give, and compare it with the game's records. A mismatch or a wait
 * that runs out throws, which ends the stop. ReachBigLevels prepares the save, and BuildPart joins
 * buying, opening and building.
 */
#include "playtest/stops/big_level_moves.h"

#include <stdexcept>
#include <vector>

#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "level/location/location_chunk_helper.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_level_saved_info.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/coins/add_coins_button.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/shop_item_element.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/ready.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

// The button of the window that follows a big level's last part. FinishPart takes it both as a
// sign that the part is done and as its answer.
constexpr const char* kCompletionAnimate = "AnimateBigLevelScreen/Panel/Body/Animate";

/// What the shown big level holds.
struct Holding {
  int bought = 0;
  int laidOut = 0;
  int unbuilt = 0;

  // Compares all three counts, so a move that changes one it should not is caught as well.
  bool operator==(const Holding&) const = default;
  std::string Text() const {
    return std::to_string(bought) + " bought, " + std::to_string(laidOut) + " laid out, " +
           std::to_string(unbuilt) + " parts left";
  }
};

// A copy of the counts at this moment, which stays as it was while the game plays on.
Holding Held() {
  const BigLevelInfo& info = ShownBigLevel();
  return {info.bigLevelSavedInfo->BoughtPacketsCount(),
          static_cast<int>(info.existedPackets.size()),
          static_cast<int>(info.notCompletedChunks.size())};
}

void ExpectHeld(const Holding& held, const std::string& when) {
  const Holding now = Held();
  Expect(now == held, when + " the big level holds " + now.Text() + ", not " + held.Text());
}

}  // namespace

std::string BigLevelScreen(const std::string& path) { return "BigLevelScreen/Safe/" + path; }

Ref<BigLevelController> BigLevelMode() {
  const Ref<BigLevelController> mode = Scenes::Find<BigLevelController>();
  Expect(static_cast<bool>(mode), "the game scene has no big levels");
  return mode;
}

const BigLevelInfo& ShownBigLevel() {
  const Ref<BigLevelController> mode = BigLevelMode();
  // An index of -1 becomes a huge size_t, so the one comparison below catches it along with an
  // index past the end.
  const size_t shown = static_cast<size_t>(mode->CurrentBigLevelIndex());
  Expect(shown < mode->BigLevelInfos().size(), "no big level is shown");
  return mode->BigLevelInfos()[shown];
}

// Callers put `what` together even when the check holds, so its text must not read anything that
// the check itself guards.
void Expect(bool isTrue, const std::string& what) {
  if (!isTrue) throw std::runtime_error(what);
}

void ExpectCoins(int coins) {
  Expect(ProgressManager::CoinsCount() == coins, "the coins are " +
                                                     std::to_string(ProgressManager::CoinsCount()) +
                                                     ", not " + std::to_string(coins));
}

void WatchVideo(Session& session) {
  // The limit is about 600 frames of game time. With no card up the loop ends at once, so the card
  // must be showing before the call.
  for (int frame = 0; FindActive("PublisherCards/Card"); ++frame) {
    Expect(frame < static_cast<int>(10 / Session::kStep), "the video did not end in 10 s");
    session.Step();
  }
  session.Run(0.3f);
}

void OpenBigLevels(Session& session) {
  // Its face takes taps once it has grown in.
  TapWhenReady(session, "Menu/Epic/Face");
  WaitFor(session, BigLevelScreen("Close"));
  session.Run(1);
}

void RelaunchToBigLevels(Session& session) {
  ReachGame(session);
  session.Run(2);
  OpenBigLevels(session);
}

// Three of the keys end in the big level's name and two go by its place in the list, so the third
// entry's offer and video limit are under 2.
void ForgetBigLevels() {
  const std::vector<BigLevelSettings>& levels = BigLevelsList::Instance()->BigLevelsSettings();
  for (size_t i = 0; i < levels.size(); ++i) {
    // A big level's location is saved under the key its entry names.
    const std::string& key = levels[i].bigLevelKey;
    Store::DeleteKey(BigLevelStorage::SAVED_BIG_LEVELS_PREFIX_KEY + key);
    Store::DeleteKey(LocationChunkHelper::SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY + key);
    Store::DeleteKey(BigLevelController::BIG_LEVEL_COLLECTION_TIME_PREFIX + key);
    Store::DeleteKey(LimitedOffer::Key(static_cast<int>(i)));
    Store::DeleteKey(ShopItemElement::WATCH_ADS_LIMIT_AWARD_KEY + std::to_string(i));
  }
  // The coins' hour is one for the whole game, so its two keys are outside the loop.
  Store::DeleteKey(AddCoinsButton::FIRST_ADDED_COINS_TIME_KEY);
  Store::DeleteKey(AddCoinsButton::COINS_ADDED_TIME_FROM_FIRST_KEY);
}

// The first launch is there to change the save under; the second starts the game on the changed
// values.
void ReachBigLevels(Session& session, int coins, int rankIndex) {
  ReachGame(session);
  ForgetBigLevels();
  Store::SetInt("last_completed_level", 1);
  Store::SetInt("coins_count", coins);
  Store::SetInt("rank_index_key", rankIndex);
  session.Step();
  RelaunchToBigLevels(session);
}

void BuyPacket(Session& session) {
  WaitFor(session, BigLevelScreen("Bottom/Buy"));
  // Price, coins and holding are read before the tap, as the purchase changes them. With 500 coins
  // and a price of 120, 380 must remain.
  const int price =
      std::stoi(FindActive(BigLevelScreen("Bottom/Buy/Price/Value"))->Get<Text>()->text);
  const int coins = ProgressManager::CoinsCount();
  Holding held = Held();
  TapObject(session, BigLevelScreen("Bottom/Buy"));
  WaitFor(session, BigLevelScreen("Bottom/Open/Button"));
  ExpectCoins(coins - price);
  // The parts left stay as they were: a purchase adds a packet but builds nothing.
  ++held.bought;
  ++held.laidOut;
  ExpectHeld(held, "after a purchase");
}

bool FinishPart(Session& session) {
  Holding held = Held();
  // Counted in frames, so the limits are in game time and do not depend on the machine's speed.
  // Each reopening sets it anew, which gives every try its own 90 and 300 seconds.
  int start = session.Frames();
  int retries = 0;
  const auto past = [&](float seconds) {
    return session.Frames() - start > static_cast<int>(seconds / Session::kStep);
  };
  while (!IsReady(BigLevelScreen("Close")) && !IsReady(kCompletionAnimate)) {
    // The free coins come up over a long build; a player closes them and builds on.
    if (CloseFreeCoins(session)) continue;
    // A player who cannot get at the piece under the pile leaves and opens the packet afresh.
    if (past(90) && IsReady("GameScreen/Safe/Home")) {
      // Three reopenings after the first try make four; the fourth time the 90 seconds run out,
      // this throws.
      Expect(++retries <= 3, "the part was not built in four tries");
      TapObject(session, "GameScreen/Safe/Home");
      WaitFor(session, BigLevelScreen("Bottom/Open/Button"));
      // Leaving must not use up the packet, or there would be none to open again.
      ExpectHeld(held, "left by the home button,");
      TapObject(session, BigLevelScreen("Bottom/Open/Button"));
      start = session.Frames();
      continue;
    }
    Expect(!past(300), "the part was not built in 300 s");
    // When no action was taken a frame still has to pass, or the game would stand still and the
    // time limits would not come.
    if (!ActOnPart(session)) session.Step();
  }
  session.Run(1);
  // The part takes its packet with it: 1 bought, 1 laid out and 4 left must become 0, 0 and 3.
  --held.bought;
  --held.laidOut;
  --held.unbuilt;
  ExpectHeld(held, "after a part");
  return IsReady(kCompletionAnimate);
}

bool BuildPart(Session& session) {
  // A packet held from before, won or granted, opens without a purchase.
  if (!IsReady(BigLevelScreen("Bottom/Open/Button"))) BuyPacket(session);
  // No wait is needed: the button was either found ready above or waited for at the end of
  // BuyPacket.
  TapObject(session, BigLevelScreen("Bottom/Open/Button"));
  session.Run(1);
  return FinishPart(session);
}

}  // namespace toyshelf::playtest
