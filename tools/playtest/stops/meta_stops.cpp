#include "level/level/end_level_info.h"
#include "level/level/level.h"
#include "meta/home/menu_window.h"
#include "meta/ranks/rank_manager.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/labels/load_language_config.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

/// The desk with the game's UI and no level, as a player who has won `wonLevels` levels sees it.
void ReachHomeDesk(Session& session, int wonLevels) {
  session.Launch("HomeDesk");
  LoadLanguageConfig::initLocal();
  ProgressManager::SetLastCompletedLevel(wonLevels);
  ProgressManager::SetCoinsCount(120 + 50 * wonLevels);
  session.Step();
}

/// The home screen of a player three levels on, with its menu, asking for the first tap.
void ShowHomeMenu(Session& session) {
  ReachHomeDesk(session, 3);
  WindowManager::Instance()->ShowCoinBar();
  WindowManager::Instance()->ShowWindow(WindowType::MenuScreen);
  session.Step();
  Level::OnNeedShowStartOpenBoxButton();
  session.Run(1.5f);
}

/// The rank bar after a location, `progress` percent into the rank before the step.
void ShowRank(Session& session, int progress, float seconds) {
  ReachHomeDesk(session, 4);
  RankManager::SetRankIndex(2);
  RankManager::SetRankProgress(progress);
  WindowManager::Instance()->ShowCoinBar();
  WindowManager::Instance()->ShowWindow(WindowType::MenuScreen);
  session.Run(0.5f);
  RankManager::Instance()->AddRank(-1);
  Level::OnLevelStateChanged(LevelState::RankAnimation);
  session.Run(seconds);
}

}  // namespace

std::vector<Stop> MetaStops() {
  return {
      {"home_menu", ShowHomeMenu},
      {"rank_up", [](Session& session) { ShowRank(session, 90, 2.2f); }},
      // No location holds a golden part yet, so the road does not come to the offer.
      {"golden_offer",
       [](Session& session) {
         ReachHomeDesk(session, 3);
         auto info = std::make_shared<MenuWindowInfo>();
         info->isGoldenPacket = true;
         WindowManager::Instance()->ShowCoinBar();
         WindowManager::Instance()->ShowWindow(WindowType::MenuScreen, info);
         session.Run(2);
       }},
  };
}

}  // namespace toyshelf::playtest
