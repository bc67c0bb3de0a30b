#include "support/app_test.h"

#include <cmath>

#include "engine/assets/template_reader.h"

namespace toyshelf {

AppTest::AppTest() {
  setup.assetFolders.insert(setup.assetFolders.begin(), AssetFiles::ProgramFolder() / "fixtures");
  Relaunch();
}

AppTest::~AppTest() { EXPECT_THAT(Faults::Take(), testing::IsEmpty()); }

void AppTest::Relaunch() {
  if (app) {
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
  }
  app.reset();
  app = std::make_unique<App>(setup);
}

void AppTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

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
