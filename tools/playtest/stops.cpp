#include "playtest/stops.h"

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "meta/coins/coin_animation_info.h"
#include "playtest/session.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

/// The UI kit laid out over the sample scene, with the coin bar in and a reward flying into it.
void ShowKit(Session& session) {
  session.Launch();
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
      {"sample",
       [](Session& session) {
         session.Launch();
         session.Run(3);
       }},
      {"ui_kit", ShowKit},
  };
  return stops;
}

}  // namespace toyshelf::playtest
