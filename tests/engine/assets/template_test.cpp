/*
 * Builds objects from YAML templates and checks what comes out: fields, references, nested
 * templates, saved copies and the text of errors. TemplateProbe and Place hold the kinds of value
 * a component may have, so one object can show whether each is read, copied and written back. Most
 * tests spawn YAML and look at the live objects, while others read a template without making a
 * copy of it. The error tests compare the start of the message, which names the file, the line and
 * the field.
 */
#include <string>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::HasSubstr;

/// A record that refers to an object.
struct Place {
  void Describe(Fields& fields) { fields("where", where)("count", count); }

  // A reference inside a record in a list has to be resolved and copied just like one held by the
  // component directly.
  Ref<SceneObject> where;
  int count = 1;
};

/// A bit of everything a component may hold.
class TemplateProbe final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("label", label)("size", size)("colour", colour)("target", target)("targets", targets)(
        "prefab", prefab)("slots", slots);
  }

  std::string label;
  int size = 0;
  Color colour = kWhite;
  Ref<TemplateProbe> target;
  std::vector<Ref<SceneObject>> targets;
  Template<> prefab;
  std::vector<Place> slots;
};

REGISTER_COMPONENT(TemplateProbe);

// Put on no object and not registered, so it can stand for a kind that a template lacks.
class Counterweight final : public Component {};

class TemplateTest : public AppTest {
 protected:
  /// What building the template says is wrong with it.
  static std::string ErrorOf(const std::string& yaml) {
    try {
      // Get builds the template, and the mistakes come out of that as an AssetError.
      MakeTemplate(yaml).Get();
    } catch (const AssetError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(TemplateTest, IsReadWithoutBeingInstantiatedAndComparesByIdentity) {
  const auto button = Template<TemplateProbe>::Load("core/button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->label, "plain");
  EXPECT_EQ(button->target->label, "text");
  // The template has real objects that can be read, but they are inactive and not counted among
  // those of the scenes.
  EXPECT_FALSE(button->object->IsActive());
  EXPECT_EQ(Scenes::ObjectCount(), 0);

  // Equality looks at which template it is, not at the kind it was asked for as. An equal name is
  // not enough either, as the next line shows.
  EXPECT_EQ(button, Template<>::Load("core/button"));
  EXPECT_FALSE(button == MakeTemplate("{name: Button}"));
  EXPECT_FALSE(Template<>::Load("core/missing"));
  // A template whose root has no such component is absent as that kind.
  EXPECT_FALSE(Template<Counterweight>::Load("core/button"));
}

TEST_F(TemplateTest, UsesAnotherWithOverrides) {
  const Ref<SceneObject> big = Spawn(R"(
name: Big
use: core/button
TemplateProbe: {size: 3}
overrides:
  Label: {active: false, TemplateProbe: {label: big}}
children:
  - {name: Second, use: core/button, position: [0, 1, 0]}
)");
  EXPECT_EQ(big->name, "Big");
  // Overrides work field by field: size is replaced, while the label keeps what core/button gave
  // it.
  EXPECT_EQ(big->Get<TemplateProbe>()->label, "plain");
  EXPECT_EQ(big->Get<TemplateProbe>()->size, 3);
  const Ref<SceneObject> label = big->Find("Label");
  EXPECT_FALSE(label->IsActiveSelf());
  EXPECT_EQ(label->Get<TemplateProbe>()->label, "big");
  // A reference inside the used template must lead to the Label of this copy, not to the one in
  // the template.
  EXPECT_EQ(big->Get<TemplateProbe>()->target->object, label);

  const Ref<SceneObject> second = big->Find("Second");
  EXPECT_THAT(second->LocalPosition(), IsNear(Vec3(0, 1, 0)));
  // Each use has a Label of its own, so the references of Big and Second must not mix.
  EXPECT_EQ(second->Get<TemplateProbe>()->target->object, second->Find("Label"));
  // The template used is as it was.
  const auto button = Template<TemplateProbe>::Load("core/button");
  EXPECT_EQ(button->size, 1);
  EXPECT_EQ(button->target->label, "text");
}

TEST_F(TemplateTest, IsPreparedAFewAFrameWhatItIsBuiltFromFirstAndWhatItUsesAfter) {
  const auto prepared = Assets::Load<TemplateFile>("core/prepared");
  const auto button = Assets::Load<TemplateFile>("core/button");
  const auto part = Assets::Load<TemplateFile>("core/prepared_part");
  // Only queues the work. Each Work(1) below then builds one template: first the button that this
  // one is built from, then this one, then the part it refers to.
  TemplatePreparation::Prepare(prepared);
  TemplatePreparation::Work(1);
  EXPECT_TRUE(button->IsBuilt());
  EXPECT_FALSE(prepared->IsBuilt());
  TemplatePreparation::Work(1);
  EXPECT_TRUE(prepared->IsBuilt());
  EXPECT_FALSE(part->IsBuilt());
  // Built is not yet ready: the part it refers to has to be built too.
  EXPECT_FALSE(TemplatePreparation::IsReady(*prepared));
  // The part names the first again, which is neither built twice nor waited for.
  TemplatePreparation::Work(1);
  EXPECT_TRUE(TemplatePreparation::IsDone());
  EXPECT_TRUE(TemplatePreparation::IsReady(*prepared));

  // A broken one, or one that does not even read, is passed over; whoever needs it meets the
  // error.
  TemplatePreparation::Prepare(Assets::Load<TemplateFile>("core/broken"));
  TemplatePreparation::Prepare(Assets::Load<TemplateFile>("core/unreadable"));
  // Neither queueing nor working throws, and the failed ones do not keep the queue from being
  // done.
  EXPECT_NO_THROW(TemplatePreparation::Work(5));
  EXPECT_TRUE(TemplatePreparation::IsDone());
}

TEST_F(TemplateTest, ReferencesByPathAndByNameAndCopiesThem) {
  // In a target, the part after the colon picks the component, and #2 the second of its kind on
  // that object. A dot is the object itself, ./Panel starts from it, and Close alone is found by
  // its name although it lies deeper. From Close, ../.. climbs past Panel to Root.
  const Ref<SceneObject> original = Spawn(R"(
name: Root
TemplateProbe:
  target: "Panel/Close:TemplateProbe#2"
  targets: [., ./Panel, Close]
  slots: [{where: Panel, count: 2}, {}]
children:
  - name: Panel
    children:
      - name: Close
        TemplateProbe: {label: first}
        TemplateProbe#2: {label: second, target: ../..}
)");
  // Copied as a live object and as a saved one, it holds the same.
  for (const Ref<SceneObject>& root :
       {original, Instantiate(original), Spawn(SaveTemplate(*original).ToYaml())}) {
    const auto probe = root->Get<TemplateProbe>();
    EXPECT_EQ(probe->target->label, "second");
    // No component is named in ../.., so the probe on Root is taken, the kind the field asks for.
    // In a copy it must be the copy's own probe, and one that still led to the original would fail
    // here.
    EXPECT_EQ(probe->target->target, probe);
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0], root);
    EXPECT_EQ(probe->targets[1], root->Find("Panel"));
    EXPECT_EQ(probe->targets[2], root->Find("Panel/Close"));
    ASSERT_EQ(probe->slots.size(), 2u);
    EXPECT_EQ(probe->slots[0].where, root->Find("Panel"));
    EXPECT_EQ(probe->slots[0].count, 2);
    // An empty record keeps its defaults, here a reference to nothing.
    EXPECT_FALSE(probe->slots[1].where);
  }
}

TEST_F(TemplateTest, SavesWhatLoadsAsACopy) {
  // Picks values that are easy to lose in writing: a label with a colon that needs its quotes, a
  // colour with alpha, a disabled component on an inactive child, and references both down and up.
  const Ref<SceneObject> original = Spawn(R"(
name: Saved
angles: [0, 90, 0]
layer: pieces
TemplateProbe: {label: "a: b", colour: "#ff000080", target: Child, prefab: core/button}
children:
  - {name: Child, active: false, scale: 2, TemplateProbe: {enabled: false, targets: [..]}}
)");
  const std::string yaml = SaveTemplate(*original).ToYaml();
  const Ref<SceneObject> copy = Spawn(yaml);
  // Saving the copy must give the same text again, so nothing is lost or reordered on the way.
  EXPECT_EQ(SaveTemplate(*copy).ToYaml(), yaml);

  const auto probe = copy->Get<TemplateProbe>();
  EXPECT_EQ(probe->label, "a: b");
  EXPECT_EQ(probe->colour, Color::FromHex("#ff000080"));
  EXPECT_EQ(probe->prefab, Template<>::Load("core/button"));
  EXPECT_EQ(probe->target->object, copy->Find("Child"));
  EXPECT_FALSE(probe->target->IsEnabled());
  EXPECT_EQ(probe->target->targets.at(0), copy);
  EXPECT_THAT(copy->LocalEulerAngles(), IsNear(Vec3(0, 90, 0)));
  // The file gives the layer by name, and the object holds its number.
  EXPECT_EQ(copy->layer, 9);
  // One number for the scale sets all three axes.
  EXPECT_THAT(copy->Find("Child")->LocalScale(), IsNear(Vec3(2)));
  // A field that still has its default value is not written.
  EXPECT_THAT(yaml, testing::Not(HasSubstr("size")));
}

TEST_F(TemplateTest, AMistakeNamesTheFileTheLineAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {"name: A\nTemplateProbe:\n  sise: 2", "test.yaml:3: sise: no such field; there are: label"},
      {"name: A\nTemplateProbe: {size: big}", "test.yaml:2: size: expected a whole number"},
      {"name: A\nTemplateProbe: {size: 1.5}", "test.yaml:2: size: expected a whole number"},
      {"name: A\nTemplateProbe: {label: [a]}", "test.yaml:2: label: expected a text"},
      {"name: A\nTemplateProbe: {colour: pink}", "test.yaml:2: colour: expected a quoted"},
      {"name: A\n\nTemplateProbe: {target: Nowhere}",
       "test.yaml:3: target: there is no object 'Nowhere'"},
      {"name: A\nTemplateProbe: {targets: [., ./B/C]}",
       "test.yaml:2: targets: there is no object './B/C'"},
      {"name: A\nchildren: [{name: B}]\nTemplateProbe: {target: B}",
       "test.yaml:3: target: 'B' has no TemplateProbe"},
      {"name: A\nTemplateProbe: {prefab: core/missing}",
       "test.yaml:2: prefab: there is no template 'core/missing'"},
      {"name: A\nNoSuchThing: {}", "test.yaml:2: NoSuchThing: there is no such component"},
      {"name: A\ncolour: red", "test.yaml:2: colour: an object has name"},
      {"name: A\nlayer: sky", "test.yaml:2: layer: layers.yaml has no layer named sky"},
      {"name: A\nlayer: 40", "test.yaml:2: layer: expected a layer from 0 to 31"},
      {"name: A\nuse: core/loop", "core/loop.yaml:2: use: leads back to itself"},
      {"name: A\nuse: core/missing", "test.yaml:2: use: there is no template 'core/missing'"},
      {"name: A\noverrides: {Nope: {}}", "test.yaml:2: Nope: there is no such object"},
      {"name: A\nTemplateProbe: {label: a, label: b}", "test.yaml:2: label: written twice"},
      {"children:\n  - {name: B}\n  - {name: B}\nTemplateProbe: {target: B}",
       "test.yaml:4: target: several objects are named 'B'"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT(ErrorOf(yaml), testing::StartsWith(message)) << yaml;
  }
}

TEST_F(TemplateTest, AMistakeInAFileNamesThatFile) {
  try {
    // Loading it directly throws, whereas preparing the same file in the background passes over
    // it.
    Template<>::Load("core/broken");
    ADD_FAILURE() << "core/broken was built";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("core/broken.yaml:4: color: no such field"));
  }
}

TEST_F(TemplateTest, InstantiatesUnderAParentWithTheSameLocalPose) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->SetPosition({10, 0, 0});
  const Template<> moved = MakeTemplate("{name: Moved, position: [1, 0, 0], angles: [0, 0, 30]}");
  const Ref<SceneObject> copy = Instantiate(moved, parent);
  EXPECT_EQ(copy->Parent(), parent);
  // The template's position counts from the parent: 10 + 1 = 11.
  EXPECT_THAT(copy->Position(), IsNear(Vec3(11, 0, 0)));
  EXPECT_THAT(copy->LocalEulerAngles(), IsNear(Vec3(0, 0, 30)));
  // `prepare` sees the copy before it wakes.
  bool wasActive = true;
  Instantiate(moved, parent, [&](SceneObject& object) { wasActive = object.IsActive(); });
  // The flag starts as true, so this also fails if the callback is never called.
  EXPECT_FALSE(wasActive);
}

}  // namespace
}  // namespace toyshelf
