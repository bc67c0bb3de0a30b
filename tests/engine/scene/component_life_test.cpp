/*
 * Pins down the order in which a component's callbacks come, from creation to destruction.
 * LifeProbe writes a line into a shared journal from each callback, and the tests compare the
 * whole journal, so an extra, missing or misplaced call fails them. Objects come from YAML, from
 * templates, from copies of live objects and from code, and Step runs the frames in which starts,
 * updates and delayed destruction happen. The last tests turn to misuse, which must end in a
 * reported fault and leave the scene as it was.
 */
#include <string>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

// Shared by all probes, so it shows their order across objects. Tests clear it midway to compare
// just what a later step adds.
std::vector<std::string> journal;

/// Writes down each of its callbacks, with what it sees of the object it refers to.
class LifeProbe final : public Component {
 public:
  // These are the fields that YAML can set and a copy takes over. isDestroyingItself is not among
  // them, so a test sets it in code.
  void Describe(Fields& fields) override { fields("label", label)("other", other); }

  std::string label;
  Ref<LifeProbe> other;
  bool isDestroyingItself = false;

 private:
  void Note(const std::string& what) { journal.push_back(label + " " + what); }
  // Reading the other's label here shows that its fields are already set, even when its own
  // OnCreate has yet to run.
  void OnCreate() override { Note(other ? "create, sees " + other->label : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (!isDestroyingItself) return;
    Destroy(object);
    // Until the frame ends, all of it is there as before.
    Note("goes on in " + object->name);
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

REGISTER_COMPONENT(LifeProbe);

class ComponentLife : public AppTest {
 protected:
  // The journal is a global and outlives a test, so lines left by the one before must go.
  ComponentLife() { journal.clear(); }
};

TEST_F(ComponentLife, CreatesInsideInstantiateOnceTheWholeCopyIsSet) {
  // References are paths from the object that holds them: B is a child of Pair, and the two dots
  // lead from B back up to Pair. Together they form a cycle, which no order of creation could
  // satisfy if fields were set one object at a time.
  const Template<> pair = MakeTemplate(R"(
name: Pair
LifeProbe: {label: a, other: B}
children:
  - name: B
    LifeProbe: {label: b, other: ..}
)");
  // The template's own objects are dormant.
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_EQ(pair->Get<LifeProbe>()->other->label, "b");

  const Ref<SceneObject> copy = Instantiate(pair);
  // The parent comes before the child, and each probe is enabled right after its creation. Probe a
  // sees b's label before b is created.
  EXPECT_THAT(journal, ElementsAre("a create, sees b", "a enable", "b create, sees a", "b enable"));
  // The references inside the copy point at the copy.
  const Ref<LifeProbe> a = copy->Get<LifeProbe>();
  const Ref<LifeProbe> b = copy->Find("B")->Get<LifeProbe>();
  EXPECT_EQ(a->other, b);
  EXPECT_EQ(b->other, a);
  EXPECT_NE(a->other, pair->Get<LifeProbe>()->other);
}

TEST_F(ComponentLife, CopiesALiveObjectWithItsReferences) {
  const Ref<SceneObject> first = Spawn(R"(
name: Pair
LifeProbe: {label: a, other: B}
children:
  - {name: B, LifeProbe: {label: b, other: ..}, position: [1, 2, 3]}
)");
  // Changed after spawning, so the copy can have this label just by taking the live value, not the
  // one in the YAML.
  first->Get<LifeProbe>()->label = "changed";
  journal.clear();

  const Ref<SceneObject> second = Instantiate(first);
  EXPECT_THAT(journal, ElementsAre("changed create, sees b", "changed enable",
                                   "b create, sees changed", "b enable"));
  EXPECT_EQ(second->Get<LifeProbe>()->other->object, second->Find("B"));
  EXPECT_THAT(second->Find("B")->LocalPosition(), IsNear(Vec3(1, 2, 3)));
  // Copying must not redirect the original's references either.
  EXPECT_EQ(first->Get<LifeProbe>()->other->object, first->Find("B"));
}

TEST_F(ComponentLife, AnInactiveObjectIsCreatedWhenItFirstBecomesActive) {
  const Ref<SceneObject> root = Spawn(R"(
name: Root
LifeProbe: {label: root}
children:
  - name: Hidden
    active: false
    LifeProbe: {label: hidden, enabled: false}
    children: [{name: Inner, LifeProbe: {label: inner}}]
)");
  // Hidden is inactive, and that holds back Inner below it as well, although Inner itself is not
  // switched off.
  EXPECT_THAT(journal, ElementsAre("root create", "root enable"));
  journal.clear();

  const Ref<SceneObject> hidden = root->Find("Hidden");
  hidden->SetActive(true);
  // A component that is not enabled is created all the same, but not enabled.
  EXPECT_THAT(journal, ElementsAre("hidden create", "inner create", "inner enable"));
  journal.clear();

  hidden->SetActive(false);
  hidden->SetActive(true);
  // Creation happens once, so a second activation brings no create. The probe on Hidden is
  // disabled itself and stays silent throughout.
  EXPECT_THAT(journal, ElementsAre("inner disable", "inner enable"));
}

TEST_F(ComponentLife, StartsBeforeTheFirstUpdate) {
  const Ref<SceneObject> object =
      Spawn("{name: A, LifeProbe: {label: a}, LifeProbe#2: {label: b, enabled: false}}");
  Step();
  Step();
  // The first Step starts and updates a, the second just updates it. Probe b is created but, being
  // disabled, neither starts nor updates.
  EXPECT_THAT(journal,
              ElementsAre("a create", "a enable", "b create", "a start", "a update", "a update"));
  journal.clear();
  object->GetAll<LifeProbe>()[1]->SetEnabled(true);
  object->GetAll<LifeProbe>()[0]->SetEnabled(false);
  object->GetAll<LifeProbe>()[0]->SetEnabled(true);
  Step();
  // Switching a off and on does not start it again. Probe b, enabled late, starts in the next
  // frame, before the first update of that frame.
  EXPECT_THAT(journal,
              ElementsAre("b enable", "a disable", "a enable", "b start", "a update", "b update"));
}

TEST_F(ComponentLife, ComponentsAddedInCodeGetTheirFieldsBeforeCreation) {
  const Ref<SceneObject> object = SceneObject::Create("Code");
  // The function runs before OnCreate; were it later, the journal would say create without a
  // label.
  object->Add<LifeProbe>([](LifeProbe& probe) { probe.label = "coded"; });
  EXPECT_THAT(journal, ElementsAre("coded create", "coded enable"));
}

TEST_F(ComponentLife, DestroysAtTheEndOfTheFrameSoAHandlerMayGoOn) {
  const Ref<SceneObject> doomed = Spawn(R"(
name: Doomed
LifeProbe: {label: a}
children: [{name: Child, LifeProbe: {label: child}}]
)");
  doomed->Get<LifeProbe>()->isDestroyingItself = true;
  const Ref<LifeProbe> child = doomed->Find("Child")->Get<LifeProbe>();
  Step();
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(child);
  // Both starts come before the first update. The child still gets its update after its parent
  // asked to be destroyed, and the teardown then goes parent first, each probe disabled before it
  // is destroyed.
  EXPECT_THAT(journal,
              ElementsAre("a create", "a enable", "child create", "child enable", "a start",
                          "child start", "a update", "a goes on in Doomed", "child update",
                          "a disable", "a destroy", "child disable", "child destroy"));
  journal.clear();
  Step();
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(ComponentLife, DestroyingOneComponentLeavesTheObject) {
  const Ref<SceneObject> object =
      Spawn("{name: A, LifeProbe: {label: a}, LifeProbe#2: {label: b}}");
  Destroy(object->GetAll<LifeProbe>()[0]);
  Step();
  ASSERT_TRUE(object);
  ASSERT_EQ(object->GetAll<LifeProbe>().size(), 1u);
  // With the first probe gone, Get finds the one that is left.
  EXPECT_EQ(object->Get<LifeProbe>()->label, "b");
}

TEST_F(ComponentLife, AnAbsentParentIsAFault) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  // Takes effect at once, with no Step, so the reference is already absent when it is used as a
  // parent below.
  DestroyImmediately(parent);
  Guarded([&] { SceneObject::Create("Orphan", parent); });
  Guarded([&] { Spawn("{name: Copy}", parent); });
  EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("absent SceneObject"),
                                          testing::HasSubstr("absent SceneObject")));
  // The count shows that neither failed call left a parentless object in the scene.
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(ComponentLife, ATemplateIsNeitherDestroyedNorMoved) {
  const Template<> kept = MakeTemplate("{name: Kept, LifeProbe: {}, children: [{name: Inner}]}");
  const Ref<SceneObject> live = SceneObject::Create("Live");
  Guarded([&] { DestroyImmediately(kept.Get()); });
  Guarded([&] { DestroyImmediately(kept->Find("Inner")); });
  Guarded([&] { DestroyImmediately(kept->Get<LifeProbe>()); });
  Guarded([&] { kept->Find("Inner")->SetParent(live); });
  Guarded([&] { live->SetParent(kept.Get()); });
  // One fault for each call above: destroying the template, its child and its component, moving a
  // child out, and moving a live object in.
  EXPECT_EQ(Faults::Take().size(), 5u);
  EXPECT_TRUE(kept->Get<LifeProbe>());
  EXPECT_FALSE(live->Parent());
  ASSERT_TRUE(kept.Get());
  EXPECT_TRUE(kept->Find("Inner"));
  // The template must still be whole enough to copy, its child included.
  EXPECT_EQ(Instantiate(kept)->ChildCount(), 1);
}

}  // namespace
}  // namespace toyshelf
