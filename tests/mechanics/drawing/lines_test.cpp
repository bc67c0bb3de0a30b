/*
 * Checks the point lists computed for three shapes: an ellipse, a ray at an angle and a curve
 * through control points. The step is a percentage of the shape's length, so it sets the number of
 * points, and the results lie at the height of the `Lines` object, not at that of the input
 * points.
 */
#include "mechanics/drawing/lines.h"

#include "support/matchers.h"

namespace toyshelf {
namespace {

TEST(LinesTest, AnEllipseClosesOnItsFirstPointOnThePlane) {
  Lines lines;
  lines.isEllipse = true;
  lines.ellipsePosition = {1, 5, 2};
  lines.a = 3;
  lines.b = 1;
  lines.yPosition = 0.5f;
  lines.step = 10;
  const std::vector<Vec3> points = lines.GetPositions();
  // A step of 10 gives 100 / 10 = 10 stretches and so 11 points, the last one repeating the first.
  ASSERT_EQ(points.size(), 11u);
  EXPECT_THAT(points.front(), IsNear(Vec3(4, 0.5f, 2)));
  EXPECT_THAT(points.back(), IsNear(points.front()));
  // Halfway round, the x is 1 - 3 = -2.
  EXPECT_THAT(points[5], IsNear(Vec3(-2, 0.5f, 2)));
  // The preview joins the ends too.
  EXPECT_EQ(lines.DrawLine().size(), 11u);
}

TEST(LinesTest, ARayRunsFromTheFirstPointAndACurveKeepsItsEnds) {
  Lines ray;
  ray.useAngle = true;
  ray.beziePoints = {{1, 9, 1}};
  ray.magnitude = 2;
  ray.angle = 90;
  ray.step = 30;
  const std::vector<Vec3> points = ray.GetPositions();
  ASSERT_EQ(points.size(), 5u);  // The start and 100 / 30 rounded up.
  EXPECT_THAT(points.front(), IsNear(Vec3(1, 0, 1)));
  // One step is 30 percent of the length 2, so 0.6 along z at 90 degrees.
  EXPECT_THAT(points[1], IsNear(Vec3(1, 0, 1.6f)));

  Lines curve;
  curve.beziePoints = {{0, 3, 0}, {1, 3, 2}, {2, 3, 0}};
  curve.step = 0;  // Taken as 1.
  const std::vector<Vec3> along = curve.GetPositions();
  ASSERT_EQ(along.size(), 101u);
  EXPECT_THAT(along.back(), IsNear(Vec3(2, 0, 0)));
  // At the middle the control points weigh 1/4, 1/2 and 1/4, so z is 2 / 2 = 1.
  EXPECT_THAT(along[50], IsNear(Vec3(1, 0, 1)));
}

}  // namespace
}  // namespace toyshelf
