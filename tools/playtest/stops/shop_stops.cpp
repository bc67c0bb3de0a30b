#include <stdexcept>
#include <string>

#include "level/level/level.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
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
void TapWhenReady(Session& session, const std::string& path, float seconds = 20) {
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

/// Plays the first location to its win, back to the home screen with its menu buttons, and opens
/// the shop from there.
void ReachShop(Session& session) {
  PlayUntil(session, IsHomeAtRest);
  TapWhenReady(session, kShopButton);
  session.Run(1);
  if (!WindowManager::Instance()->IsWindowActive(WindowType::ShopScreen)) {
    throw std::runtime_error("the shop did not open");
  }
}

/// The big levels' screen starts the shown big level's offer the first time it shows it: a look
/// at the big levels and back home, then the shop lists the offer.
void ReachShopOffer(Session& session) {
  PlayUntil(session, IsHomeAtRest);
  TapWhenReady(session, kEpicButton);
  PlayOn(
      session, [] { return IsTappable(kBigLevelsClose); }, 30);
  session.Run(1);
  TapObject(session, kBigLevelsClose);
  PlayOn(session, IsHomeAtRest, 30);
  TapWhenReady(session, kShopButton);
  session.Run(1);
  if (!FindActive("Content/ShopVipItem")) throw std::runtime_error("the shop lists no offer");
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
