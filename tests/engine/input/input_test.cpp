/*
 * Drives the input state frame by frame: events go into InputFeed, a step of the app takes them
 * in, and the tests then ask Input what the game would see. Most checks depend on the frame they
 * are made in, since a touch's beginning and end, a key press and typed text each hold for a
 * single frame.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class InputTest : public AppTest {
 protected:
  InputTest() { Step(); }

  void Frame() { Step(); }

  static std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    return phases;
  }

  // Two touches make a spread; any other number counts as 0.
  static float Spread() {
    const auto& touches = Input::Touches();
    return touches.size() == 2 ? glm::length(touches[0].position - touches[1].position) : 0;
  }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesWithDeltas) {
  InputFeed::Finger(0, TouchPhase::Began, {10, 20});
  Frame();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2());
  EXPECT_TRUE(Input::IsPointerDown());
  EXPECT_TRUE(Input::IsPointerHeld());

  InputFeed::Finger(0, TouchPhase::Moved, {15, 18});
  InputFeed::Finger(0, TouchPhase::Moved, {16, 30});
  Frame();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
  // The delta runs from the last frame's position, not from the last event's: (16 - 10, 30 - 20) =
  // (6, 10).
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(6, 10));
  EXPECT_EQ(Input::PointerPosition(), Vec2(16, 30));
  EXPECT_FALSE(Input::IsPointerDown());

  Frame();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2());

  InputFeed::Finger(0, TouchPhase::Ended, {16, 30});
  Frame();
  // An ended touch stays listed for one frame, so that the game can see the release.
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
  EXPECT_TRUE(Input::IsPointerUp());
  EXPECT_FALSE(Input::IsPointerHeld());

  Frame();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::IsPointerUp());
}

TEST_F(InputTest, ATapBetweenTwoFramesIsDownInOneAndUpInTheNext) {
  InputFeed::Finger(0, TouchPhase::Began, {5, 5});
  InputFeed::Finger(0, TouchPhase::Ended, {5, 5});
  Frame();
  // The release is held back for a frame. If both events took effect at once, the game would miss
  // the press.
  EXPECT_TRUE(Input::IsPointerDown());
  EXPECT_FALSE(Input::IsPointerUp());
  Frame();
  EXPECT_TRUE(Input::IsPointerUp());
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ThePointerIsTheFirstFingerAndLaterOnesDoNotMoveIt) {
  InputFeed::Finger(3, TouchPhase::Began, {100, 100});
  Frame();
  InputFeed::Finger(7, TouchPhase::Began, {300, 300});
  Frame();
  EXPECT_FALSE(Input::IsPointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
  EXPECT_EQ(Input::Touches().size(), 2u);

  InputFeed::Finger(3, TouchPhase::Ended, {100, 100});
  Frame();
  EXPECT_TRUE(Input::IsPointerUp());
  Frame();
  // The second finger does not become a new press.
  EXPECT_FALSE(Input::IsPointerDown());
  // Finger 7 is still down, but the pointer was finger 3 and is not handed on.
  EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(InputTest, MultiTouchOffHidesFurtherFingers) {
  Input::SetMultiTouchEnabled(false);
  InputFeed::Finger(1, TouchPhase::Began, {10, 10});
  InputFeed::Finger(2, TouchPhase::Began, {50, 50});
  Frame();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].id, 1);

  Input::SetMultiTouchEnabled(true);
  // No frame has run in between: the second finger was tracked all along and merely left out of
  // the list.
  EXPECT_EQ(Input::Touches().size(), 2u);

  // The wheel still pinches.
  Input::SetMultiTouchEnabled(false);
  InputFeed::Wheel(1);
  Frame();
  // One shown finger and the two that the wheel makes.
  EXPECT_EQ(Input::Touches().size(), 3u);
}

TEST_F(InputTest, TheWheelPinchesAboutThePointerWithoutPressing) {
  // A move without a press places the pointer, as a mouse does when it hovers.
  InputFeed::Finger(0, TouchPhase::Moved, {200, 400});
  Frame();
  // A turn of the wheel plays out over four frames as two made-up fingers: Began, Moved twice,
  // then Ended, and in the fifth they are gone. They part for a positive turn and close in for a
  // negative one.
  for (const float steps : {2.0f, -2.0f}) {
    SCOPED_TRACE(steps);
    InputFeed::Wheel(steps);
    Frame();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Phases(), (std::vector{TouchPhase::Began, TouchPhase::Began}));
    EXPECT_FALSE(Input::IsPointerDown());
    const Vec2 middle = (Input::Touches()[0].position + Input::Touches()[1].position) / 2.0f;
    EXPECT_EQ(middle, Vec2(200, 400));

    std::vector<float> spreads{Spread()};
    for (int frame = 0; frame < 2; ++frame) {
      Frame();
      EXPECT_EQ(Phases(), (std::vector{TouchPhase::Moved, TouchPhase::Moved}));
      spreads.push_back(Spread());
    }
    if (steps > 0) {
      EXPECT_LT(spreads[0], spreads[1]);
      EXPECT_LT(spreads[1], spreads[2]);
    } else {
      EXPECT_GT(spreads[0], spreads[1]);
      EXPECT_GT(spreads[1], spreads[2]);
    }
    Frame();
    EXPECT_EQ(Phases(), (std::vector{TouchPhase::Ended, TouchPhase::Ended}));
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
  }
  EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(InputTest, KeysGoDownOnceAndDeveloperKeysNeedTurningOn) {
  InputFeed::Key(KeyCode::Back, true);
  InputFeed::Key(KeyCode{'W'}, true);
  InputFeed::Text("好a");
  Frame();
  EXPECT_TRUE(Input::IsKeyDown(KeyCode::Back));
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Back));
  // The W went down in this frame, yet it stays hidden while developer keys are off.
  EXPECT_FALSE(Input::IsDeveloperKeyDown(KeyCode{'W'}));
  EXPECT_EQ(Input::TypedText(), "好a");

  // A repeat from the keyboard is no new press.
  InputFeed::Key(KeyCode::Back, true);
  Frame();
  EXPECT_FALSE(Input::IsKeyDown(KeyCode::Back));
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Back));
  EXPECT_EQ(Input::TypedText(), "");

  InputFeed::Key(KeyCode::Back, false);
  InputFeed::SetDeveloperKeys(true);
  InputFeed::Key(KeyCode::F1, true);
  Frame();
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Back));
  EXPECT_TRUE(Input::IsDeveloperKeyDown(KeyCode::F1));
}

TEST_F(InputTest, ANewAppStartsWithNothingHeld) {
  InputFeed::Finger(0, TouchPhase::Began, {1, 1});
  InputFeed::Key(KeyCode::Space, true);
  Frame();
  Relaunch();
  // A new input frame is begun by hand, so that a press carried over from the old app could show.
  InputFeed::BeginFrame();
  EXPECT_FALSE(Input::IsPointerHeld());
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Space));
}

}  // namespace
}  // namespace toyshelf
