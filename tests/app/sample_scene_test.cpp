/*
 * Plays a whole scene through simulated touch input, reading the pieces under the fourth root and
 * tapping the button under the fifth.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/ui_rect.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using SampleSceneTest = AppTest;

TEST_F(SampleSceneTest, PiecesSettleOnTheDeskAndTheButtonDropsThemAgain) {
  app->Open("Sample");
  Run(4);
  const auto Highest = [] {
    float highest = 0;
    for (const Ref<SceneObject>& piece : Scenes::Roots()[3]->Children()) {
      highest = std::max(highest, piece->Position().y);
    }
    return highest;
  };
  EXPECT_LT(Highest(), 1.5f);

  const Ref<SceneObject> drop = Scenes::Roots()[4]->Find("Drop");
  const Vec2 button = drop->Get<UiRect>()->ScreenRect().Center();
  // Press and lift land in separate steps, both at the button's centre on screen, so that they
  // arrive as a tap.
  InputFeed::Finger(0, TouchPhase::Began, button);
  Step();
  InputFeed::Finger(0, TouchPhase::Ended, button);
  Step(3);
  EXPECT_GT(Highest(), 5);
}

}  // namespace
}  // namespace toyshelf
