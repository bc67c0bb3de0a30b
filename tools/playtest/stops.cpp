#include "playtest/stops.h"

#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "level/camera/camera_controller.h"
#include "level/level/end_level_info.h"
#include "level/level/level.h"
#include "level/model/object_part.h"
#include "meta/coins/coin_animation_info.h"
#include "meta/home/menu_window.h"
#include "meta/ranks/rank_manager.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "services/remote_config.h"
#include "services/zavu_ads_manager.h"
#include "shell/effects/effect_handler.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

// The splash's loading bar is the one image on screen that fills.
float LoadingBar() {
  for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
    if (image->fill != Fill::None) return image->fillAmount;
  }
  return 0;
}

/// Launches the game and waits until the splash has given way to it.
void ReachGame(Session& session) {
  session.Launch();
  session.Run(4);
}

void ReachCoinPopup(Session& session) {
  ReachGame(session);
  // The offer comes once a period of play has passed, and its buttons a moment later.
  session.Run(static_cast<float>(*ZavuAdsManager::zdcpTime) + 2);
}

/// The UI kit laid out over the sample scene, with the coin bar in and a reward flying into it.
void ShowKit(Session& session) {
  session.Launch("Sample");
  Instantiate(Template<>::Load("ui/window_manager"));
  const Ref<SceneObject> sheet = Instantiate(Template<>::Load("ui/kit/sheet"));
  session.Step();
  WindowManager::Instance()->ShowCoinBar();
  session.Run(1);
  const Vec3 claim = sheet->Find("Panel/Body/Greens/Claim")->Position();
  WindowManager::Instance()->StartCoinAnimation(claim, 50, {}, true);
  session.Run(0.75f);
}

/// The desk with the game's UI and no level, as a player who has won `wonLevels` levels sees it.
/// Until the level answers the home screen and the rank bar, the stops past the first screen
/// start here.
void ReachHomeDesk(Session& session, int wonLevels) {
  session.Launch("HomeDesk");
  RemoteConfig::ReadLocal();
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

/// The game with a finished location on the desk, seen from one of the director's viewpoints, as
/// its templates author them. An offset viewpoint is seen about the location's middle.
std::function<void(Session&)> ShowViewpoint(const char* name, Vec3 addedPosition = {}) {
  return [name, addedPosition](Session& session) {
    ReachGame(session);
    Instantiate(Template<>::Load("locations/farm"));
    const Ref<CameraController> director = CameraController::Instance();
    const Location* viewpoint = Fields::Of(*director).Find<Location>(name);
    if (!viewpoint) throw std::runtime_error(std::string("no viewpoint ") + name);
    director->SetNewCameraLocation(*viewpoint, {}, addedPosition, true, false);
    session.Run(0.5f);
  };
}

/// The same from where a mechanic of `type` starts, about the place where parts are built.
void ShowBuilding(Session& session) {
  ReachGame(session);
  Instantiate(Template<>::Load("locations/farm"));
  const Ref<CameraController> director = CameraController::Instance();
  const auto* starts =
      Fields::Of(*director).Find<std::vector<LocationByMechanic>>("cameraStartLocationByMechanics");
  for (const LocationByMechanic& start : *starts) {
    if (start.mechanicType == MechanicType::Instruction) {
      director->SetNewCameraLocation(start.location, {}, {0, 0, -3.2f}, true, false);
    }
  }
  session.Run(0.5f);
}

}  // namespace

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops = {
      {"splash",
       [](Session& session) {
         session.Launch();
         for (int frame = 0; frame < 600 && LoadingBar() < 0.48f; ++frame) session.Step();
       }},
      {"sample",
       [](Session& session) {
         session.Launch("Sample");
         session.Run(3);
       }},
      {"exit_dialog",
       [](Session& session) {
         ReachGame(session);
         PressKey(session, KeyCode::Back);
         session.Run(0.5f);
       }},
      {"coin_popup", ReachCoinPopup},
      {"rewarded_video",
       [](Session& session) {
         ReachCoinPopup(session);
         TapObject(session, "CoinPopup/Window/Watch");
         session.Run(1);
       }},
      {"model",
       [](Session& session) {
         session.Launch("ModelDesk");
         session.Run(1);
       }},
      {"location_farm",
       [](Session& session) {
         session.Launch("LocationFarm");
         session.Run(1);
       }},
      {"location_seaside",
       [](Session& session) {
         session.Launch("LocationSeaside");
         session.Run(1);
       }},
      {"location_park",
       [](Session& session) {
         session.Launch("LocationPark");
         session.Run(1);
       }},
      {"ui_kit", ShowKit},
      // The game's first screen: the home screen over the first location's box.
      {"home",
       [](Session& session) {
         ReachGame(session);
         session.Run(1);
       }},
      {"home_menu", ShowHomeMenu},
      {"win",
       [](Session& session) {
         ReachHomeDesk(session, 3);
         WindowManager::Instance()->ShowCoinBar();
         auto info = std::make_shared<EndLevelInfo>();
         info->coinsCount = 50;
         WindowManager::Instance()->ShowWindow(WindowType::WinScreen, info);
         session.Run(1.2f);
       }},
      {"rank", [](Session& session) { ShowRank(session, 20, 3.6f); }},
      {"rank_up", [](Session& session) { ShowRank(session, 90, 2.2f); }},
      {"golden_offer",
       [](Session& session) {
         ReachHomeDesk(session, 3);
         auto info = std::make_shared<MenuWindowInfo>();
         info->isGoldenPacket = true;
         WindowManager::Instance()->ShowCoinBar();
         WindowManager::Instance()->ShowWindow(WindowType::MenuScreen, info);
         session.Run(2);
       }},
      {"room", ReachGame},
      {"camera_location", ShowViewpoint("cameraLocationForLocationChunk")},
      {"camera_cut_box", ShowViewpoint("cameraLocationForCutBox")},
      {"camera_build", ShowBuilding},
      {"camera_sorting", ShowViewpoint("cameraLocationForSorting")},
      {"camera_connect", ShowViewpoint("cameraOffsetLocationForConnectChunk", {1.2f, 0.2f, -0.9f})},
      {"camera_sticker", ShowViewpoint("stickerCameraLocation")},
      {"camera_win", ShowViewpoint("winCameraLocation")},
  };
  return stops;
}

}  // namespace toyshelf::playtest
