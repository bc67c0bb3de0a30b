/*
 * Tests sequences, which line up tweens, pauses and callbacks on one timeline. The fixture's
 * callbacks record the frame in which they ran, so the expected lists fix both order and timing,
 * at sixty frames a second. Killing, completing and delaying a whole sequence must carry over to
 * its members.
 */
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

class SequenceTest : public AppTest {
 protected:
  /// Notes the frame of each call.
  Action Note(std::string what) {
    // The frame is read when the callback runs, not when it is made.
    return [this, what] { calls.push_back(what + "@" + std::to_string(Time::Frame())); };
  }
  Tween Wait(float seconds, std::string what) {
    // The setter does nothing: this tween is there to take up time and report its end.
    return tween::Value(listener, 0.0f, 1.0f, seconds, [](float) {}).OnComplete(Note(what));
  }

  std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendsJoinsWaitsAndCalls) {
  Sequence()
      .AppendCallback(Note("start"))
      .Append(Wait(0.5f, "a"))
      .Join(Wait(0.25f, "joined"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("b"))
      .Append(Wait(0.5f, "c"))
      .OnComplete(Note("all"));
  Run(2);
  // Joined starts together with a, so it ends first, at 0.25 s or frame 15. The interval runs from
  // frame 30 to 60, c takes 30 more, and the sequence ends in the same frame as c.
  EXPECT_THAT(calls, ElementsAre("start@1", "joined@15", "a@30", "b@60", "c@90", "all@90"));
}

TEST_F(SequenceTest, LoopsAndIsKilledByItsId) {
  const Token id;
  Sequence(id).AppendCallback(Note("x")).AppendInterval(0.5f).SetLoops(Tween::kForever);
  Run(1.4f);
  // Each round lasts 0.5 s, or 30 frames. 1.4 s is 84 frames, so the round due at frame 90 has not
  // begun.
  EXPECT_THAT(calls, ElementsAre("x@1", "x@30", "x@60"));
  tween::Kill(id);
  Run(1);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackItFinishesThatOne) {
  Sequence sequence;
  sequence.AppendCallback([&] {
    // Killing must not free the function that is running, which still uses what it captured on the
    // next line.
    sequence.Kill();
    calls.push_back("killing");
  });
  sequence.AppendCallback(Note("never")).OnComplete(Note("never"));
  Run(1);
  EXPECT_THAT(calls, ElementsAre("killing"));
}

TEST_F(SequenceTest, CompletesAtOnce) {
  const Sequence sequence = Sequence().Append(Wait(1, "a")).AppendCallback(Note("b"));
  sequence.OnComplete(Note("all"));
  sequence.Complete();
  // All of it happens inside Complete, in order and before any frame, hence frame 0. Running on
  // must not repeat it.
  EXPECT_THAT(calls, ElementsAre("a@0", "b@0", "all@0"));
  Run(2);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SequenceTest, EasesItsMembersOnItsOwnClock) {
  float value = -1;
  Sequence()
      .AppendInterval(0.5f)
      .Append(
          tween::Value(listener, 0.0f, 10.0f, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
      .SetDelay(0.5f);
  // The delay and the interval put the start at 1 s, so at 0.9 s the value is untouched. At 1.5 s
  // it is halfway, 5, and from 2 s on it is 10.
  Run(0.9f);
  EXPECT_EQ(value, -1);
  Run(0.6f);
  EXPECT_NEAR(value, 5, 0.2f);
  Run(1);
  EXPECT_EQ(value, 10);
}

}  // namespace
}  // namespace toyshelf
