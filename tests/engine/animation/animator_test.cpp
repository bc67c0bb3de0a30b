/*
 * Plays animation clips through an Animator built from YAML, checks the pose, fields, events and
 * states that result, and then evaluates clips on their own. The Animator tests share a fixture
 * that spawns a Box with a child Lid and writes each clip event into a list. A test spawns the box
 * first, advances time with Step or Run, and then compares the Lid, the list or the state name
 * with what the clip should have done by then. The AnimationClip tests need no app, as they parse
 * their YAML directly.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// Something with a colour, as a graphic has.
class Glow final : public Component {
 public:
  void Describe(Fields& fields) override { fields("tint", tint); }
  Color tint = kBlack;
};
// Registered so that the YAML in SpawnBox can put a Glow on the Lid by its name.
REGISTER_COMPONENT(Glow);

class AnimatorTest : public AppTest {
 protected:
  // The Animator sits on the Box, while the assertions look at the Lid below it. Each event is
  // kept as name:value, so Half raised with 1 is heard as "Half:1".
  Ref<Animator> SpawnBox(const std::string& animator) {
    const Ref<SceneObject> box =
        Spawn("name: Box\nAnimator: " + animator + "\nchildren:\n  - {name: Lid, Glow: {}}");
    lid = box->Find("Lid");
    const Ref<Animator> found = box->Get<Animator>();
    found->OnClipEvent.Subscribe(&listener, [this](const std::string& name, int value) {
      heard.push_back(fmt::format("{}:{}", name, value));
    });
    return found;
  }

  Ref<SceneObject> lid;
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ClipMovesAndTurnsWithEventsAtTheirTimes) {
  SpawnBox("{states: [{name: Lift, clip: animation/lift}]}");
  Run(0.25f);
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3(0, 0.25f, 0), 0.02f));
  // The turn goes with the square of time, unlike the even move: 90 * 0.25 * 0.25 is about 5.6
  // degrees, where an even turn would already be at 22.5.
  EXPECT_NEAR(lid->LocalEulerAngles().y, 90 * 0.25f * 0.25f, 1);
  EXPECT_THAT(heard, testing::IsEmpty());

  // Brings the time to 0.75 s, past the first event but before the one at the end.
  Run(0.5f);
  EXPECT_THAT(heard, testing::ElementsAre("Half:1"));

  // It stays at its end, and says so once.
  Run(1);
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3(0, 1, 0)));
  EXPECT_NEAR(lid->LocalEulerAngles().y, 90, 1e-3f);
  EXPECT_THAT(heard, testing::ElementsAre("Half:1", "Up:2"));
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventEveryRunAndAnimatesFields) {
  const Ref<Animator> animator = SpawnBox("{states: [{name: Spin, clip: animation/spin}]}");
  Run(0.5f);
  EXPECT_NEAR(lid->Get<Glow>()->tint.a, 1, 0.05f);
  EXPECT_EQ(lid->Get<Glow>()->tint.r, 0);  // The other channels are left as they were.
  Run(2);
  EXPECT_EQ(heard.size(), 3u);

  // Twice as fast, the events come twice as often.
  animator->speed = 2;
  // One second at double speed covers two seconds of clip, so two events join the three already
  // heard.
  Run(1);
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(AnimatorTest, TriggersAndExitTimesMoveBetweenStates) {
  // Rest has no clip and waits for Open. Lift leaves without a trigger once it reaches exitTime 1.
  // The transition without `from` applies in whichever state is current.
  const Ref<Animator> animator = SpawnBox(R"({
    states: [{name: Rest}, {name: Lift, clip: animation/lift}, {name: Sink, clip: animation/sink}],
    transitions: [{from: Rest, to: Lift, trigger: Open}, {from: Lift, to: Sink, exitTime: 1},
                  {to: Rest, trigger: Stop}]})");
  Step();
  EXPECT_EQ(animator->StateName(), "Rest");
  animator->SetTrigger("Stop");  // Leads from any state, Rest itself too, and is used up.
  Step();
  EXPECT_EQ(animator->StateName(), "Rest");
  animator->SetTrigger("Open");
  Step(2);
  EXPECT_EQ(animator->StateName(), "Lift");

  Run(1.1f);
  EXPECT_EQ(animator->StateName(), "Sink");
  Run(1);
  EXPECT_NEAR(lid->LocalPosition().y, -1, 0.1f);

  // A reset trigger is not taken, and a rebind starts over.
  animator->SetTrigger("Stop");
  animator->ResetTrigger("Stop");
  Step();
  EXPECT_EQ(animator->StateName(), "Sink");
  // Open leads out of Rest, so if the waiting trigger outlived the rebind, the next step would go
  // on to Lift.
  animator->SetTrigger("Open");
  animator->Rebind();
  Step();
  EXPECT_EQ(animator->StateName(), "Rest");
}

TEST_F(AnimatorTest, FloatDrivesTheTimeOfItsState) {
  // `time: OpenTime` lets that float, not the clock, say where the clip stands. Until it is set,
  // two seconds of running leave the Lid at its start.
  const Ref<Animator> animator = SpawnBox(R"({
    states: [{name: Cut, clip: animation/lift, time: OpenTime}, {name: Open}],
    transitions: [{from: Cut, to: Open, trigger: Done}]})");
  Run(2);
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3()));
  animator->SetFloat("OpenTime", 0.6f);
  Step();
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3(0, 0.6f, 0)));
  // The jump from 0 to 0.6 happens in one step, yet the event it passes over is still raised.
  EXPECT_EQ(heard.size(), 1u);
  // The float may also go back, and the pose follows it.
  animator->SetFloat("OpenTime", 0.2f);
  Step();
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3(0, 0.2f, 0)));
  animator->SetTrigger("Done");
  Step();
  EXPECT_EQ(animator->StateName(), "Open");
}

TEST_F(AnimatorTest, OverridePlaysAnotherClipInTheSameState) {
  const Ref<Animator> animator = SpawnBox("{states: [{name: Idle, clip: animation/lift}]}");
  ASSERT_EQ(animator->Clips().size(), 1u);
  // The override is keyed by the name of the clip it replaces, and the state keeps its own name
  // and settings.
  animator->OverrideClip(animator->Clips()[0]->Name(),
                         Assets::Load<AnimationClip>("animation/sink"));
  Run(1);
  EXPECT_THAT(lid->LocalPosition(), IsNear(Vec3(0, -1, 0), 0.05f));
  // The events belong to the clip, so those of the replaced one are not heard.
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(AnimatorTest, GoneTargetsAndListenersThatDestroyAreSafe) {
  const Ref<Animator> animator = SpawnBox("{states: [{name: Spin, clip: animation/spin}]}");
  Run(0.1f);
  // The clip goes on playing without the object it animates. Its event must still come, for the
  // subscription below relies on it to destroy the Box.
  DestroyImmediately(lid);
  // Destroys the animator's own object while the animator is still raising the event. The Ref it
  // captures turns false once that object is gone.
  animator->OnClipEvent.Subscribe(&listener, [animator] { Destroy(animator->object); });
  Run(1);
  EXPECT_FALSE(animator);
}

TEST(AnimationClip, KeysBlendByEaseOrSlopes) {
  const auto clip = AnimationClip::FromData(Data::FromYaml(R"(
tracks:
  - {property: x, keys: [[0, 0], [1, 1, OutQuad], {time: 2, value: 0, in: 0}, [3, 2]]}
  - {property: active, keys: [[0, true], [1, false]]})",
                                                           "clip.yaml"));
  // No length is written, so the time of the last key gives it.
  EXPECT_EQ(clip->length, 3);
  const AnimationTrack& x = clip->tracks[0];
  // An ease belongs to the key it leads into: OutQuad halfway gives 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_NEAR(x.Evaluate(0.5f).x, 0.75f, 1e-4f);
  EXPECT_NEAR(x.Evaluate(2.5f).x, 1, 1e-4f);
  // From 1 at time 1 to 0 at time 2, the curve may neither rise above 1 just after the first key
  // nor dip below 0 just before the second.
  EXPECT_LT(x.Evaluate(1.1f).x, 1);
  EXPECT_GT(x.Evaluate(1.9f).x, 0);
  // Before the first key, the first value holds.
  EXPECT_EQ(x.Evaluate(-1).x, 0);
  // A true or false value does not blend: it stays 1 until the next key is reached.
  EXPECT_EQ(clip->tracks[1].Evaluate(0.9f).x, 1);
}

TEST(AnimationClip, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tracks:\n  - {property: position, keys: [[1, [0, 0, 0]], [0, [1, 1, 1]]]}", "2"},
      {"tracks:\n  - {property: position, keys: [[0, 1]]}", "2"},
      {"tracks:\n  - {property: x}", "2"},
      {"length: 1\nlopo: true", "2"},
  };
  for (const auto& [yaml, line] : cases) {
    try {
      AnimationClip::FromData(Data::FromYaml(yaml, "clip.yaml"));
      ADD_FAILURE() << yaml;
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("clip.yaml:") + line)) << yaml;
    }
  }
}

}  // namespace
}  // namespace toyshelf
