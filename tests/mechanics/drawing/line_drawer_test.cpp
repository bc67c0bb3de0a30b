/*
 * Drives the line drawer and the 3D text row through their public calls and reads back the points
 * and meshes they produce. The drawer tests share one drawer, set up at a known start, and push
 * its tip by offsets, so expected positions are sums of the moves made so far. The text test
 * spawns its own row and needs no drawer.
 */
#include "mechanics/drawing/line_drawer.h"

#include "engine/animation/line_renderer.h"
#include "mechanics/drawing/string_3d.h"
#include "shell/effects/effect_handler.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// The game's line drawer, with strokes that start a new point every 0.4.
class LineDrawerTest : public AppTest {
 protected:
  void SetUp() override {
    drawer = Instantiate(Template<LineDrawer>::Load("mechanics/drawing/line_drawer"));
    // The height of 7 is not kept: the points come out at y 0.03, while x and z are taken as
    // given.
    drawer->Initialize({1, 7, 2});
  }
  Ref<LineDrawer> drawer;
};

TEST_F(LineDrawerTest, ShortMovesOnlyPushTheTipAndEachNewCornerIsRounded) {
  // Three moves of 0.1 add up to 0.3, below the 0.4 spacing, so there are still two points: the
  // start and the tip at 1.3.
  for (int move = 0; move < 3; ++move) drawer->AddToPosition({0.1f, 0, 0});
  const Ref<LineRenderer> line = drawer->LineRenders().front();
  ASSERT_EQ(line->PointCount(), 2);
  EXPECT_THAT(line->Point(0), IsNear(Vec3(1, 0.03f, 2)));
  EXPECT_THAT(line->Point(1), IsNear(Vec3(1.3f, 0.03f, 2)));
  EXPECT_TRUE(drawer->FeltPenObject()->IsActive());

  drawer->AddToPosition({0.2f, 0, 0});  // 0.5 from the start: a new point.
  ASSERT_EQ(line->PointCount(), 3);
  drawer->AddToPosition({0, 0, 0.5f});  // A corner, rounded as the next point starts.
  const std::vector<Vec3> first = line->Points();
  EXPECT_GT(first.size(), 4u);
  drawer->AddToPosition({0.5f, 0, 0});
  const std::vector<Vec3> second = line->Points();
  // The earlier corner is left as it was; only the newest one, and the tip, change.
  ASSERT_GE(second.size(), first.size());
  // The bound leaves out the last two points of `first`, the part that may still change.
  for (size_t i = 0; i + 2 < first.size(); ++i) EXPECT_THAT(second[i], IsNear(first[i]));
  // The moves along x add up to 0.3 + 0.2 + 0.5 = 1, from 1 to 2, and the one along z takes 2 to
  // 2.5.
  EXPECT_THAT(drawer->LastPosition(), IsNear(Vec3(2, 0.03f, 2.5f)));
}

TEST_F(LineDrawerTest, AResetForgetsTheLinesAtOnceWhileTheyFadeOut) {
  drawer->AddToPosition({1, 0, 0});
  drawer->CreateNewLine({0, 0, 1});
  ASSERT_EQ(drawer->LineRenders().size(), 2u);
  // Kept from before the reset, because the drawer's own list is empty afterwards. The reference
  // turns false once the line is destroyed, which tells fading from gone.
  const Ref<LineRenderer> old = drawer->LineRenders().front();
  drawer->ResetLine();
  EXPECT_TRUE(drawer->LineRenders().empty());
  EXPECT_TRUE(old);
  Run(1);
  EXPECT_FALSE(old);
  EXPECT_THAT(drawer->LastPosition(), IsNear(Vec3(0)));
}

TEST_F(LineDrawerTest, TheFirstLineMovesWithItsStart) {
  drawer->AddToPosition({1, 0, 0});
  // The start goes from (1, 2) to (3, 3) on the plane, so the second point shifts by the same (2,
  // 1), from (2, 2) to (4, 3). The height of 9 is ignored.
  drawer->ChangeFirstPosition({3, 9, 3});
  const Ref<LineRenderer> line = drawer->LineRenders().front();
  EXPECT_THAT(line->Point(0), IsNear(Vec3(3, 0.03f, 3)));
  EXPECT_THAT(line->Point(1), IsNear(Vec3(4, 0.03f, 3)));
  EXPECT_THAT(drawer->BeginPosition(), IsNear(Vec3(3, 0.03f, 3)));
}

class String3DTest : public AppTest {};

TEST_F(String3DTest, ARowIsCentredAndACharacterWithoutAGlyphIsLeftOut) {
  const Ref<String3D> text = Spawn("use: mechanics/glyphs/counter\n")->Get<String3D>();
  text->SetString("");
  EXPECT_TRUE(text->ExistedMeshs().empty());
  text->SetString("1x2");
  ASSERT_EQ(text->ExistedMeshs().size(), 2u);
  const float left = text->ExistedMeshs()[0]->object->Position().x;
  const float right = text->ExistedMeshs()[1]->object->Position().x;
  EXPECT_LT(left, right);
  // The two glyphs lie at opposite distances from the middle, with no gap counted for the missing
  // "x".
  EXPECT_NEAR(left + right, 0, 1e-4f);
  text->SetString("7");
  Step();
  EXPECT_EQ(text->ExistedMeshs().size(), 1u);
  // Equal counts mean that no renderer of the former row is left under the text a frame later.
  EXPECT_EQ(text->object->GetAllInChildren<MeshRenderer>().size(),
            text->ExistedMeshs()[0]->object->GetAllInChildren<MeshRenderer>().size());
}

}  // namespace
}  // namespace toyshelf
