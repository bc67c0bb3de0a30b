#pragma once

#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/host/app.h"
#include "engine/scene/scenes.h"
#include "support/matchers.h"

namespace toyshelf {

/// A test inside a running app, whose assets are the fixtures laid over the game's. It fails on
/// any fault that it does not take with `Faults::Take`.
class AppTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  AppTest();
  ~AppTest() override;

  /// Ends the app and launches another with `setup`.
  void Relaunch();
  void Step(int frames = 1);
  void Run(float seconds);

  /// A template written in the test itself.
  static Template<> MakeTemplate(const std::string& yaml);
  static Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = {});

  AppSetup setup;
  std::unique_ptr<App> app;
  /// Owns the test's own subscriptions: `event.Subscribe(&listener, ...)`.
  Token listener;

 private:
  void End();
};

}  // namespace toyshelf
