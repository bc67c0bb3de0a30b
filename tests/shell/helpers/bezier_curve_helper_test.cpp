/*
 * Checks points on Bezier curves against values worked out by hand. One test takes single points,
 * one samples a whole curve at a fixed step, and one rounds a corner with a short curve.
 */
#include "shell/helpers/bezier_curve_helper.h"

#include "support/matchers.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BezierCurveHelperTest, WeighsThePointsByBinomials) {
  const std::vector<Vec3> line{{0, 0, 0}, {4, 0, 0}};
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(0.25f, line), IsNear(Vec3(1, 0, 0)));
  // Time is held to the range up to 1, so 3 gives the end point. An empty list gives the zero
  // vector.
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(3, line), IsNear(Vec3(4, 0, 0)));
  EXPECT_EQ(BezierCurveHelper::GetBezierPositionForTime(0.5f, {}), Vec3());

  // Twelve points, all at one place but for the middle of row 11, C(11, 5) = 462.
  std::vector<Vec3> twelve(12);
  twelve[5] = {1, 0, 0};
  // At 0.5 every weight is its binomial / 2^11, here 462 / 2048, about 0.226.
  const float expected = 462 * std::pow(0.5f, 11);
  EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(0.5f, twelve),
              IsNear(Vec3(expected, 0, 0)));
}

TEST(BezierCurveHelperTest, SamplesUpToTheEnd) {
  const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}};
  EXPECT_THAT(
      BezierCurveHelper::GetPositionsByBeziePoints(line, 0.25f),
      ElementsAre(IsNear(Vec3(0, 0, 0)), IsNear(Vec3(0.25f, 0, 0)), IsNear(Vec3(0.5f, 0, 0)),
                  IsNear(Vec3(0.75f, 0, 0)), IsNear(Vec3(1, 0, 0))));
  // A step of 0 could never reach the end, so it yields no points.
  EXPECT_THAT(BezierCurveHelper::GetPositionsByBeziePoints(line, 0), IsEmpty());
}

TEST(BezierCurveHelperTest, RoundsACorner) {
  // The corner is the middle control point: at 0.5 the ends (-1, 0, 0) and (0, 0, 3) weigh a
  // quarter each, giving (-0.25, 0, 0.75).
  const auto round = BezierCurveHelper::RoundLine({0, 0, 0}, {0, 0, 4}, {-4, 0, 0}, 1, 0.5f);
  EXPECT_THAT(round, ElementsAre(IsNear(Vec3(-1, 0, 0)), IsNear(Vec3(-0.25f, 0, 0.75f)),
                                 IsNear(Vec3(0, 0, 3))));
}

}  // namespace
}  // namespace toyshelf
