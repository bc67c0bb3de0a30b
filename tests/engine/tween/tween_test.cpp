/*
 * Tests single tweens: when they take their start value, when their callbacks run, and what ends
 * them early. Each test sets up tweens on a fresh object and lets Run or Step advance time, then
 * looks at the object's pose and the list of callbacks. A tween can end by finishing, by Complete,
 * by Kill or with the death of what it belongs to, and the tests tell these apart by whether
 * OnComplete was heard.
 */
#include "engine/tween/tween.h"

#include <string>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

class TweenTest : public AppTest {
 protected:
  Ref<SceneObject> object = SceneObject::Create("Moved");
  std::vector<std::string> calls;
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(TweenTest, MovesFromWhereItIsWhenItsDelayEnds) {
  const Tween move = tween::Move(object, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  // Moved after the tween was made but before its delay ends. The tween must start from 2, so
  // halfway it stands at (2 + 10) / 2 = 6, not at 5.
  object->SetPosition({2, 0, 0});
  Run(0.5f);
  EXPECT_THAT(object->Position(), IsNear(Vec3(2, 0, 0)));
  Run(0.5f);
  EXPECT_THAT(object->Position(), IsNear(Vec3(6, 0, 0), 0.01f));
  Run(0.5f);
  EXPECT_THAT(object->Position(), IsNear(Vec3(10, 0, 0)));
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, CallsBackEvenWithoutLengthOrChange) {
  tween::Move(object, object->Position(), 0).OnComplete(Note("still"));
  tween::Scale(object, 1, 0.2f).OnComplete(Note("same scale"));
  tween::After(0, Note("after nothing"));
  Step();
  // Even with no length the callback waits for the next frame and is not run inside the call that
  // made the tween. The scaling changes nothing, yet still takes its full 0.2 s.
  EXPECT_THAT(calls, ElementsAre("still", "after nothing"));
  Run(0.2f);
  EXPECT_THAT(calls, ElementsAre("still", "after nothing", "same scale"));
}

TEST_F(TweenTest, IsKilledOrCompletedByItsId) {
  const Token id;
  tween::MoveX(object, 5, 1).SetId(id).OnComplete(Note("x"));
  tween::MoveY(object, 5, 1).SetId(id).OnComplete(Note("y"));
  const Tween other = tween::MoveZ(object, 5, 1).OnComplete(Note("z"));
  EXPECT_TRUE(tween::IsTweening(id));

  tween::Complete(id);
  // Complete needs no frame: both tweens jump to their ends and call back before it returns, while
  // the one without the id goes on.
  EXPECT_THAT(calls, ElementsAre("x", "y"));
  EXPECT_THAT(object->Position(), IsNear(Vec3(5, 5, 0)));
  EXPECT_FALSE(tween::IsTweening(id));

  tween::MoveX(object, 0, 1).SetId(id).OnComplete(Note("killed"));
  Step();
  tween::Kill(id);
  // Read after the kill, because a killed tween leaves the object where it had got to and neither
  // finishes nor goes back.
  const float x = object->Position().x;
  Run(2);
  EXPECT_EQ(object->Position().x, x);
  EXPECT_THAT(calls, ElementsAre("x", "y", "z"));
  EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrItsId) {
  // An id can be a scene object as well as a Token.
  const Ref<SceneObject> id = SceneObject::Create("Id");
  const Tween byTarget = tween::Scale(object, 2, 1).OnComplete(Note("target"));
  const Tween byId =
      tween::Value(object, 0.0f, 1.0f, 1, [](float) {}).SetId(id).OnComplete(Note("id"));
  Step();
  Destroy(object);
  Destroy(id);
  Run(2);
  EXPECT_FALSE(byTarget.IsActive());
  EXPECT_FALSE(byId.IsActive());
  // Ending this way is not completion, so OnComplete is not heard.
  EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(TweenTest, DropsACallbackWhoseOwnerIsGone) {
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  // The braces pair the callback with an owner, and it is dropped when the owner is gone. The one
  // below has no owner and still runs.
  tween::After(0.5f, {owner, Note("owned")});
  tween::After(0.5f, Note("by value"));
  Destroy(owner);
  Run(1);
  EXPECT_THAT(calls, ElementsAre("by value"));
}

TEST_F(TweenTest, KilledInItsOwnCompletionItFinishesThatCallback) {
  Tween looped;
  // The callback captures looped by reference, so it sees the finished handle although it is
  // written before the assignment is done.
  looped = tween::MoveX(object, 1, 0.1f).SetLoops(3).OnComplete([&] {
    looped.Kill();
    // A second kill, this time by the id set below. After both, the callback must still be able to
    // use what it captured.
    tween::Kill(object);
    calls.push_back("finished");
  });
  looped.SetId(object);
  Run(1);
  // Three rounds of 0.1 s fit well into the second, yet completion is heard once, not once a
  // round.
  EXPECT_THAT(calls, ElementsAre("finished"));
}

TEST_F(TweenTest, LoopsFromTheSameStartAndUpdatesEachStep) {
  float lastSeen = 0;
  tween::MoveX(object, 1, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2)
      .OnUpdate([&] { lastSeen = object->Position().x; })
      .OnComplete(Note("done"));
  Run(0.75f);
  // At 0.75 s the second round is half done. It began again from 0, so x is 0.5; had it gone on
  // from 1, x would be past 1.
  EXPECT_NEAR(object->Position().x, 0.5f, 0.01f);
  Run(0.25f);
  EXPECT_NEAR(object->Position().x, 1, 1e-4f);
  EXPECT_THAT(calls, ElementsAre("done"));
  // OnUpdate runs after the value is set, and in the last step too, so it has seen the exact end
  // value.
  EXPECT_EQ(lastSeen, 1);
}

TEST_F(TweenTest, FollowsScaledOrUnscaledTime) {
  Time::SetScale(0.5f);
  tween::After(1, Note("scaled"));
  tween::After(1, Note("unscaled")).SetUnscaled();
  Run(1.1f);
  // At half speed 1.1 s is just 0.55 s of scaled time, too little for the scaled one.
  EXPECT_THAT(calls, ElementsAre("unscaled"));
  Time::SetPaused(true);
  Run(2);
  EXPECT_THAT(calls, ElementsAre("unscaled"));
  Time::SetPaused(false);
  Run(1);
  // The pause added nothing, so the last second brings scaled time from 0.55 to 1.05 s, just past
  // the end.
  EXPECT_THAT(calls, ElementsAre("unscaled", "scaled"));
}

TEST_F(TweenTest, RotatesToEulerAnglesTheShortWay) {
  object->SetEulerAngles({0, 350, 0});
  tween::Rotate(object, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Run(0.5f);
  // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0; the long way would pass
  // 180. DeltaAngle is used because a reading just below 360 is as good as one just above 0.
  EXPECT_NEAR(DeltaAngle(0, object->EulerAngles().y), 0, 0.1f);
  Run(0.5f);
  EXPECT_NEAR(object->EulerAngles().y, 10, 0.01f);
}

TEST_F(TweenTest, ATargetAbsentAtTheStartIsAFault) {
  DestroyImmediately(object);
  // The fault comes from the call itself, with no frame run.
  Guarded([&] { tween::Move(object, {1, 0, 0}, 1); });
  EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(TweenTest, DestroysAfterAWhile) {
  Destroy(object, 0.5f);
  Run(0.4f);
  EXPECT_TRUE(object);
  // Together 0.6 s have passed, beyond the 0.5 s asked for.
  Run(0.2f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace toyshelf
