/*
 * Checks the arithmetic of number ranges, point boxes and headings by direct calls, without
 * building any scene objects.
 */
#include <set>

#include "shell/helpers/custom_math.h"
#include "shell/helpers/min_max_value.h"
#include "shell/helpers/min_max_vector3.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class RangesTest : public AppTest {};

// Whole draws leave out the upper end, so {2, 5} gives 2, 3 or 4, yet {3, 3} still gives 3.
// Factors and blends are clamped: 9 lies (9 - 2) / 3 = 2.33 of the way and counts as 1.
TEST_F(RangesTest, DrawsWholeNumbersBelowTheUpperEnd) {
  const MinMaxValue range{2, 5};
  std::set<float> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(range.RandomValue(true));
  EXPECT_EQ(drawn, (std::set<float>{2, 3, 4}));
  EXPECT_EQ((MinMaxValue{3, 3}).RandomValue(true), 3);
  EXPECT_EQ((MinMaxValue{3, 3}).GetFactor(3), 0);
  EXPECT_EQ(range.GetFactor(9), 1);
  EXPECT_EQ(range.ValueBetween(-1), 2);
}

TEST_F(RangesTest, MeasuresAndFillsABoxOfPoints) {
  const MinMaxVector3 box{{0, 0, 0}, {3, 4, 0}};
  EXPECT_FLOAT_EQ(box.Distance(), 5);
  EXPECT_THAT(box.ValueBetween(0.5f), IsNear(Vec3(1.5f, 2, 0)));
  EXPECT_THAT(box.ValueBetween(2), IsNear(Vec3(3, 4, 0)));
  for (int i = 0; i < 50; ++i) {
    const Vec3 point = box.RandomValue();
    EXPECT_TRUE(point.x >= 0 && point.x <= 3 && point.y >= 0 && point.y <= 4 && point.z == 0);
  }
}

TEST(CustomMathTest, GivesHeadingsAboutTheVertical) {
  EXPECT_FLOAT_EQ(CustomMath::YAngle({0, 5, 1}), 0);
  EXPECT_FLOAT_EQ(CustomMath::YAngle({1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(CustomMath::YAngle({0, 0, -1}), 180);
  // The heading runs from the first point to the second: (-1, 0, 0), which is -90 and not 270.
  EXPECT_FLOAT_EQ(CustomMath::YAngleBetweenPoints({1, 0, 1}, {0, 0, 1}), -90);
}

}  // namespace
}  // namespace toyshelf
