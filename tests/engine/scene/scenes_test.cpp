/*
 * Tests how scenes are opened, added, replaced and reloaded. Open works at once, while Load,
 * LoadAsync and Reload are requests that later frames carry out, so the tests Step before they
 * look at the result. SceneProbe, placed in the scenes' own data, records from inside OnCreate how
 * much of its scene already exists.
 */
#include <string>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

/// Notes, as it wakes, how much of its scene it can see.
class SceneProbe final : public Component {
 public:
  void Describe(Fields& fields) override { fields("other", other); }

  Ref<SceneProbe> other;
  int seenAtCreation = 0;
  bool wasOtherActive = false;

 private:
  void OnCreate() override {
    // Counts the probes that can be found at this moment, itself included.
    seenAtCreation = static_cast<int>(Scenes::FindAll<SceneProbe>().size());
    wasOtherActive = other && other->object->IsActive();
  }
};

REGISTER_COMPONENT(SceneProbe);

class ScenesTest : public AppTest {};

TEST_F(ScenesTest, AllObjectsOfASceneExistBeforeTheFirstCreation) {
  app->Open("core/Pair");
  const auto probes = Scenes::FindAll<SceneProbe>();
  ASSERT_EQ(probes.size(), 3u);
  // Even the first probe to be created must find all 3; if objects were made and created one by
  // one, it would find just itself.
  for (const Ref<SceneProbe>& probe : probes) EXPECT_EQ(probe->seenAtCreation, 3);
  EXPECT_TRUE(probes[0]->wasOtherActive);
  EXPECT_EQ(probes[0]->other, probes[1]);
  EXPECT_EQ(Scenes::Active(), "core/Pair");
  EXPECT_EQ(Scenes::Roots().size(), 2u);
}

TEST_F(ScenesTest, LoadsSingleOrAdditiveAtTheEndOfTheFrame) {
  app->Open("core/Pair");
  const Ref<SceneObject> first = Scenes::Roots().front();

  Scenes::Load("core/Other", LoadMode::Additive);
  // The request alone changes nothing: the new scene shows up after the Step.
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("core/Pair"));
  Step();
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("core/Pair", "core/Other"));
  EXPECT_EQ(Scenes::Active(), "core/Pair");
  EXPECT_TRUE(first);
  // Three objects from core/Pair and one from core/Other.
  EXPECT_EQ(Scenes::ObjectCount(), 4);

  // An object made without a parent joins the active scene, and goes with it.
  Scenes::SetActive("core/Other");
  const Ref<SceneObject> made = SceneObject::Create("Made");
  Scenes::Load("core/Pair", LoadMode::Single);
  Step();
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("core/Pair"));
  // A Single load makes even an already loaded scene anew, so references to its old objects become
  // absent.
  EXPECT_FALSE(first);
  EXPECT_FALSE(made);
  EXPECT_EQ(Scenes::ObjectCount(), 3);
}

TEST_F(ScenesTest, LoadsAsynchronously) {
  app->Open("core/Pair");
  const auto load = Scenes::LoadAsync("core/Other", LoadMode::Additive);
  int frames = 0;
  // The limit of 10 keeps a load that does not finish from hanging the test.
  while (!load->isDone && frames < 10) {
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    Step();
    ++frames;
  }
  EXPECT_TRUE(load->isDone);
  // Exact on purpose: a change in how many frames an asynchronous load takes shows up here.
  EXPECT_EQ(frames, 2);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("core/Pair", "core/Other"));
}

TEST_F(ScenesTest, ReloadMakesTheObjectsAnewAndKeepsTheSceneActive) {
  app->Open("core/Pair");
  Scenes::Load("core/Other", LoadMode::Additive);
  Step();
  Scenes::SetActive("core/Other");
  const Ref<SceneObject> lone = Scenes::Roots().back();
  // The new name marks the old object. Finding Lone again after the reload shows that the object
  // was built afresh from the scene's data.
  lone->name = "Renamed";

  Scenes::Reload("core/Other");
  Step();
  EXPECT_FALSE(lone);
  EXPECT_EQ(Scenes::Roots().back()->name, "Lone");
  // The reloaded scene keeps its place in the list as well as being active.
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("core/Pair", "core/Other"));
  EXPECT_EQ(Scenes::Active(), "core/Other");
}

TEST_F(ScenesTest, AMissingSceneIsAnError) {
  // Open reports to its caller directly. The two requests below have no caller left when they
  // fail, so each turns up as a fault.
  EXPECT_THROW(app->Open("core/Nowhere"), AssetError);
  Scenes::Load("core/Nowhere");
  const auto load = Scenes::LoadAsync("core/Nowhere", LoadMode::Additive);
  Step();
  EXPECT_THAT(Faults::Take(),
              ElementsAre(testing::HasSubstr("core/Nowhere"), testing::HasSubstr("core/Nowhere")));
  Step();
  // A failed load is not marked as done, so code that waits on isDone needs another way out.
  EXPECT_FALSE(load->isDone);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre(""));
}

}  // namespace
}  // namespace toyshelf
