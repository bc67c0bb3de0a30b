/*
 * Runs an app for each test and steps it by hand in frames of fixed length, so that times come out
 * the same on every run.
 */
#include "support/app_test.h"

#include <cmath>

#include "engine/assets/template_reader.h"
#include "engine/scene/world.h"

namespace toyshelf {

AppTest::AppTest() {
  // The fixtures folder goes in front of the game's own, so its files are found first.
  setup.assetFolders.insert(setup.assetFolders.begin(), AssetFiles::ProgramFolder() / "fixtures");
  Relaunch();
}

AppTest::~AppTest() { End(); }

void AppTest::End() {
  // There is no app yet at the first launch, made from the constructor.
  if (!app) return;
  // The objects go first, so that a fault as they are destroyed is still counted.
  World::Current().Clear();
  EXPECT_THAT(Faults::Take(), testing::IsEmpty());
  app.reset();
}

void AppTest::Relaunch() {
  End();
  app = std::make_unique<App>(setup);
}

void AppTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

// Rounded to whole frames, so half a second is 30 frames even if the division falls just short.
void AppTest::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

Template<> AppTest::MakeTemplate(const std::string& yaml) {
  return Template<>(
      std::make_shared<TemplateFile>("test", [yaml](const std::string&, SceneObject& root) {
        ReadTemplate(Data::FromYaml(yaml, "test.yaml"), root);
      }));
}

Ref<SceneObject> AppTest::Spawn(const std::string& yaml, Ref<SceneObject> parent) {
  return Instantiate(MakeTemplate(yaml), parent);
}

}  // namespace toyshelf
