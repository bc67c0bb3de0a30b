#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "services/zavu_ads_manager.h"

namespace toyshelf::playtest {
namespace {

// The splash's loading bar is the one image on screen that fills.
float LoadingBar() {
  for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
    if (image->fill != Fill::None) return image->fillAmount;
  }
  return 0;
}

void ReachCoinPopup(Session& session) {
  ReachGame(session);
  // The offer comes once a period of play has passed, and its buttons a moment later.
  session.Run(static_cast<float>(*ZavuAdsManager::zdcpTime) + 2);
}

}  // namespace

std::vector<Stop> ShellStops() {
  return {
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
      {"room", ReachGame},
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
  };
}

}  // namespace toyshelf::playtest
