#include "playtest/stops.h"

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "meta/coins/coin_animation_info.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "services/zavu_ads_manager.h"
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
  };
  return stops;
}

}  // namespace toyshelf::playtest
