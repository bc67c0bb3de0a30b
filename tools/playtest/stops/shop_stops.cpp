#include <stdexcept>
#include <string>

#include "engine/host/store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "meta/biglevels/records/big_level_saved_info.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/coins/add_coins_button.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/limited_offer_ui_controller.h"
#include "meta/shop/shop_item_element.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/big_level_moves.h"
#include "playtest/stops/groups.h"
#include "playtest/stops/ready.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kShopButton = "MenuScreen/Safe/Menu/Shop/Face";
constexpr const char* kEpicButton = "MenuScreen/Safe/Menu/Epic/Face";
constexpr const char* kPromotionLater = "BigLevelPiarScreen/Panel/Body/Later";
constexpr const char* kBigLevelsClose = "BigLevelScreen/Safe/Close";
constexpr const char* kOfferBuy = "Content/ShopVipItem/Buy";
constexpr const char* kOfferCount = "Content/ShopVipItem/Buy/Content/Label";

/// Home after a won location, the box on the shelf and the hint asking for a tap. The road would
/// tap on from here before the menu buttons have grown in.
bool IsHomeAtRest() {
  const Ref<Level> level = PlayedLevel();
  return ProgressManager::LastCompletedLevel() >= 1 && level &&
         level->CurrentLevelState() == LevelState::Shelf && FindActive("MenuScreen/Hint/Pill");
}

/// The home button at `path` is ready, with no window over home.
bool IsHomeButtonReady(const std::string& path) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  return windows && !windows->IsWindowActive(WindowType::BigLevelPiarScreen) &&
         !windows->IsWindowActive(WindowType::ShopScreen) && IsReady(path);
}

/// Waits, as a player does, until the home button at `path` is ready, and taps it. The big
/// levels' invitation, when it comes first, is put off. Throws when the button does not come.
void TapHomeButtonWhenReady(Session& session, const std::string& path, float seconds = 20) {
  for (int frame = 0; !IsHomeButtonReady(path); ++frame) {
    if (frame > static_cast<int>(seconds / Session::kStep)) {
      throw std::runtime_error(path + " did not come in " + std::to_string(seconds) + " s");
    }
    if (IsTappable(kPromotionLater)) {
      TapObject(session, kPromotionLater);
      continue;
    }
    session.Step();
  }
  TapObject(session, path);
}

/// Plays on from the save to home at rest, as a player who has not been to the big levels: what a
/// tour did there before would change what the shop offers.
void ForgetBigLevelsAtHome(Session& session) {
  ReachGame(session);
  ForgetBigLevels();
  session.Step();
  PlayUntil(session, IsHomeAtRest);
}

/// Plays the first location to its win, back to the home screen with its menu buttons, and opens
/// the shop from there.
void ReachShop(Session& session) {
  ForgetBigLevelsAtHome(session);
  TapHomeButtonWhenReady(session, kShopButton);
  session.Run(1);
  if (!WindowManager::Instance()->IsWindowActive(WindowType::ShopScreen)) {
    throw std::runtime_error("the shop did not open");
  }
}

/// The big levels' screen starts the shown big level's offer the first time it shows it: a look
/// at the big levels and back home, then the shop lists the offer.
void ReachShopOffer(Session& session) {
  ForgetBigLevelsAtHome(session);
  TapHomeButtonWhenReady(session, kEpicButton);
  PlayOn(
      session, [] { return IsTappable(kBigLevelsClose); }, 30);
  session.Run(1);
  TapObject(session, kBigLevelsClose);
  PlayOn(session, IsHomeAtRest, 30);
  TapHomeButtonWhenReady(session, kShopButton);
  session.Run(1);
  if (!FindActive("Content/ShopVipItem")) throw std::runtime_error("the shop lists no offer");
}

/// The first location's coins buy the port's first packet, which flies to the packet bar. Throws
/// when the coins do not go down by the price or the big level does not hold one more packet.
void BuyShopPacket(Session& session) {
  ReachShop(session);
  const Ref<ShopItemElement> row = FindActive("Content/ShopItem")->Get<ShopItemElement>();
  Expect(row->Type() == ShopItemType::BigLevelPackages, "the shop's first row sells no packet");
  const BigLevelSettings& settings =
      BigLevelsList::Instance()->BigLevelsSettings()[static_cast<size_t>(row->BigLevelIndex())];
  const int price = std::stoi(FindActive("Content/ShopItem/Buy/Content/Label")->Get<Text>()->text);
  const int coins = ProgressManager::CoinsCount();
  const int held = BigLevelStorage::SavedInfoByKey(settings.bigLevelKey).BoughtPacketsCount();
  TapObject(session, "Content/ShopItem/Buy");
  session.Run(0.45f);
  ExpectCoins(coins - price);
  Expect(BigLevelStorage::SavedInfoByKey(settings.bigLevelKey).BoughtPacketsCount() == held + 1,
         "the packet bought in the shop is not held");
}

/// The offer row's five videos, each counted on its button, grant the big level's packets left,
/// its animation and the bundle's coins, once; the row and the big level's packets then leave
/// the list. Throws when any of that does not hold.
void GrantShopOffer(Session& session) {
  ReachShopOffer(session);
  const Ref<ShopItemElement> row = FindActive("Content/ShopVipItem")->Get<ShopItemElement>();
  const int index = row->BigLevelIndex();
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  const BigLevelSettings& settings = list->BigLevelsSettings()[static_cast<size_t>(index)];
  const int coins = ProgressManager::CoinsCount();
  for (int video = 1; video <= ShopItemElement::kOfferVideos; ++video) {
    TapWhenReady(session, kOfferBuy);
    WatchVideo(session);
    if (video == ShopItemElement::kOfferVideos) break;
    const std::string count = "(" + std::to_string(video) + "/5)";
    Expect(FindActive(kOfferCount)->Get<Text>()->text.ends_with(count),
           "the offer's button does not read " + count + " after video " + std::to_string(video));
    ExpectCoins(coins);
  }
  session.Run(1);
  ExpectCoins(coins + ShopItemElement::kOfferCoins);
  int next = 0;
  int count = 0;
  list->GetPacketsInfos(settings.bigLevelKey, next, count);
  Expect(next == count + 1, "after the offer, packet " + std::to_string(next) + " of " +
                                std::to_string(count) + " is the next to get");
  Expect(LimitedOffer::IsGrantedMarker(Store::GetString(LimitedOffer::Key(index)), index),
         "the offer is not marked as granted");
  Expect(!FindActive("Content/ShopVipItem"), "the shop still lists the offer");
  for (const Ref<ShopItemElement>& each : Scenes::FindAll<ShopItemElement>()) {
    Expect(each->Type() != ShopItemType::BigLevelPackages || each->BigLevelIndex() != index,
           "the shop still sells packets of the big level whose offer gave them all");
  }
}

/// Three videos' coins on the big levels' screen within the hour, then the button waits out the
/// hour, through a relaunch, as the clock moves on; the offer's day, begun by the same look, runs
/// out the same way, and the shop no longer lists it. Throws when a timer does not hold or the
/// coins do not add up.
void MoveClockPastTimers(Session& session) {
  ReachBigLevels(session, 400, 0);
  const std::string addCoins = BigLevelScreen("AddCoins");
  const auto textAt = [](const std::string& path) {
    const Ref<SceneObject> found = FindActive(path);
    return found ? found->Get<Text>()->text : std::string();
  };
  Expect(textAt(BigLevelScreen("Offer/Timer/Text")).starts_with("23:59:"),
         "the offer's badge does not count its day down");
  for (int video = 0; video < AddCoinsButton::kRewardsPerHour; ++video) {
    WaitFor(session, addCoins);
    const int coins = ProgressManager::CoinsCount();
    TapObject(session, addCoins);
    WatchVideo(session);
    // The coins fly to the bar before they count.
    session.Run(3);
    ExpectCoins(coins + AddCoinsButton::kCoins);
  }
  session.Run(0.5f);
  Expect(!IsTappable(addCoins) && textAt(addCoins + "/Off/Timer").starts_with("0:59:"),
         "the coins' button does not wait out the hour after three videos");
  // The hour is kept by the game closed and opened again.
  RelaunchToBigLevels(session);
  Expect(!IsTappable(addCoins) && textAt(addCoins + "/Off/Timer").starts_with("0:59:"),
         "the coins' button forgot its hour in a relaunch");
  session.MoveClock(std::chrono::minutes(59));
  session.Run(0.5f);
  Expect(!IsTappable(addCoins) && textAt(addCoins + "/Off/Timer").starts_with("0:00:"),
         "the coins' button does not count the moved clock");
  session.MoveClock(std::chrono::minutes(1));
  session.Run(0.5f);
  Expect(IsReady(addCoins), "the coins' button is not back after the hour");
  Expect(Scenes::Find<LimitedOfferUiController>()->IsShown() &&
             textAt(BigLevelScreen("Offer/Timer/Text")).starts_with("22:59:"),
         "the offer's badge does not count the moved clock");
  session.MoveClock(std::chrono::hours(24));
  session.Run(0.5f);
  Expect(!Scenes::Find<LimitedOfferUiController>()->IsShown(),
         "the offer's badge outlived its day");
  TapWhenReady(session, BigLevelScreen("Close"));
  PlayOn(session, IsHomeAtRest, 30);
  TapHomeButtonWhenReady(session, kShopButton);
  session.Run(1);
  Expect(!FindActive("Content/ShopVipItem"), "the shop lists an offer past its day");
}

}  // namespace

std::vector<Stop> ShopStops() {
  return {
      {"shop", ReachShop},
      {"shop_offer", ReachShopOffer},
      // The first location's coins buy the port's first packet, which flies to the packet bar.
      {"shop_packet", BuyShopPacket},
      {"shop_offer_granted", GrantShopOffer},
      {"shop_clock", MoveClockPastTimers},
  };
}

}  // namespace toyshelf::playtest
