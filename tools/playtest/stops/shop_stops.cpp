#include "level/level/level.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kShopButton = "MenuScreen/Safe/Menu/Shop";
constexpr const char* kEpicButton = "MenuScreen/Safe/Menu/Epic";

/// The home screen asks for a tap, with its menu buttons, which come once a location has been won.
bool IsMenuUp(const char* button) {
  const Ref<Level> level = PlayedLevel();
  return ProgressManager::LastCompletedLevel() >= 1 && level &&
         level->CurrentLevelState() == LevelState::Shelf && FindActive("MenuScreen/Hint/Pill") &&
         IsTappable(button);
}

/// Plays the first location to its win, back to the home screen with its menu buttons, and opens
/// the shop from there.
void ReachShop(Session& session) {
  PlayUntil(session, [] { return IsMenuUp(kShopButton); });
  session.Run(1);
  TapObject(session, kShopButton);
  session.Run(1);
}

/// The big levels' screen starts the shown big level's offer the first time it shows it: a look
/// at the big levels and back home, then the shop lists the offer.
void ReachShopOffer(Session& session) {
  PlayUntil(session, [] { return IsMenuUp(kEpicButton); });
  session.Run(1);
  TapObject(session, kEpicButton);
  PlayOn(
      session, [] { return IsTappable("BigLevelScreen/Safe/Close"); }, 30);
  session.Run(1);
  TapObject(session, "BigLevelScreen/Safe/Close");
  PlayOn(
      session, [] { return IsMenuUp(kShopButton); }, 30);
  session.Run(1);
  TapObject(session, kShopButton);
  session.Run(1);
}

}  // namespace

std::vector<Stop> ShopStops() {
  return {
      {"shop", ReachShop},
      {"shop_offer", ReachShopOffer},
      // The first location's coins buy the port's first packet, which flies to the packet bar.
      {"shop_packet",
       [](Session& session) {
         ReachShop(session);
         TapObject(session, "Content/ShopItem/Buy");
         session.Run(0.45f);
       }},
  };
}

}  // namespace toyshelf::playtest
