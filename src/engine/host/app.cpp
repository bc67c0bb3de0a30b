#include "engine/host/app.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/device.h"
#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace toyshelf {
namespace {

// After a stall the game runs late rather than leaping ahead.
constexpr float kLongestFrame = 1.0f / 3;
// How many templates a frame builds ahead of their use. Each is one file, without what it is built
// from, which comes first.
constexpr int kTemplatesPerFrame = 3;

}  // namespace

App::App(AppSetup setup) : startHooks(std::move(setup.startHooks)) {
  AppLocalBase::ResetAll();
  SetLogEnabled(true);
  Screen::SetSize(setup.screenSize);
  Store::Open(setup.saveFolder);
  Device::SetDeveloperMode(setup.isDeveloper);
  InputFeed::SetDeveloperKeys(setup.isDeveloper);
  if (setup.publisher) Publisher::Install(setup.publisher());
  AssetFiles::SetFolders(std::move(setup.assetFolders));
  Random::Shared() = Random(setup.seed);
  Time::SetCalendar(std::move(setup.calendar));
}

App::~App() {
  World::Current().Clear();
  Store::Close();
  AppLocalBase::ResetAll();
}

void App::Open(const std::string& scene) {
  World::Current().LoadScene(scene, LoadMode::Single);
  for (const auto& hook : std::exchange(startHooks, {})) Guarded(hook);
}

void App::Step(float seconds) {
  World& world = World::Current();
  InputFeed::BeginFrame();
  Time::Advance(std::min(seconds, kLongestFrame));

  world.Start();
  Physics::Update();
  EventSystem::Update();
  world.Update();
  world.ResumeRoutines();
  tween::Update();
  world.LateUpdate();

  world.EndFrame();
  if (!TemplatePreparation::IsDone()) TemplatePreparation::Work(kTemplatesPerFrame);
  Assets::EndFrame();
  Store::Commit();
}

}  // namespace toyshelf
