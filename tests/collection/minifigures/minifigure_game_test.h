#pragma once

#include <functional>
#include <string>

#include "app/start_hooks.h"
#include "collection/minifigures/minifigure_controller.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"
#include "services/services_test.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

/// The whole game in a developer run with the figures switched on, on the second level, at the
/// rank that opens them and with coins to spend, past its splash.
class MinifigureGameTest : public ServicesTest {
 protected:
  /// `prepare` writes to the store before the game starts.
  void Launch(bool isFiguresOn = true, int coins = 500, const std::function<void()>& prepare = {}) {
    setup.isDeveloper = true;
    setup.startHooks = StartHooks();
    RelaunchAsDeveloper(true);
    if (prepare) prepare();
    AbTestController::SetMinifiguresEnabled(isFiguresOn);
    ProgressManager::SetLastCompletedLevel(1);
    ProgressManager::SetCoinsCount(coins);
    RankManager::SetRankIndex(AbTestController::RankForMinifigures);
    app->Open(Scenes::NameAt(0));
    Run(4);
    controller = Scenes::Find<MinifigureController>();
  }

  static Ref<SceneObject> Find(const std::string& path) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
      if (const Ref<SceneObject> found = root->Find(path)) return found;
    }
    return {};
  }
  static Ref<SceneObject> Window(const std::string& name) {
    return WindowManager::Instance()->object->Find("Windows/" + name);
  }

  void TapAt(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }
  void Tap(const Ref<SceneObject>& target) {
    ASSERT_TRUE(target);
    TapAt(target->Get<UiRect>()->ScreenRect().Center());
  }
  /// Where a point of the scene shows on screen.
  static Vec2 OnScreen(Vec3 world) {
    const Vec3 at = Camera::Main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  void Drag(Vec2 from, Vec2 to, float seconds) {
    InputFeed::Finger(0, TouchPhase::Began, from);
    Step();
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 1; i <= frames; ++i) {
      InputFeed::Finger(0, TouchPhase::Moved, from + (to - from) * (float(i) / float(frames)));
      Step();
    }
    InputFeed::Finger(0, TouchPhase::Ended, to);
    Step();
  }

  Ref<MinifigureController> controller;
};

}  // namespace toyshelf
