/*
 * Tests splines as paths measured by distance: PointAt and TangentAt take a length along the
 * curve, not a fraction or a point's index. Straight lines, a circle and a square have known
 * lengths and positions to compare with. The last test covers curves with too few or repeated
 * points.
 */
#include "engine/tween/spline.h"

#include <cmath>

#include "support/matchers.h"

namespace toyshelf {
namespace {

TEST(Spline, MeasuresAndWalksItsLength) {
  for (const SplineType type :
       {SplineType::CatmullRom, SplineType::Centripetal, SplineType::Linear}) {
    // The points are 1 and 2 apart, so a walk that gave each span equal length would put distance
    // 2 somewhere other than x = 2.
    const Spline line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, type);
    EXPECT_NEAR(line.Length(), 3, 1e-3f);
    EXPECT_THAT(line.PointAt(2), IsNear(Vec3(2, 0, 0), 1e-2f));
    // An open curve stops at its ends for distances outside it.
    EXPECT_THAT(line.PointAt(-1), IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(line.PointAt(10), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(line.TangentAt(0.5f), IsNear(kRight));
  }
}

TEST(Spline, ClosedCurveWrapsAndPassesThroughItsPoints) {
  std::vector<Vec3> circle;
  for (int i = 0; i < 8; ++i) {
    // Eight points on the unit circle, 45 degrees apart; the curve between them is near enough to
    // a true circle for a length of about 2 pi.
    const float angle = static_cast<float>(i) * kPi / 4;
    circle.push_back({std::cos(angle), 0, std::sin(angle)});
  }
  const Spline round(circle, SplineType::Centripetal, true);
  EXPECT_NEAR(round.Length(), 2 * kPi, 0.05f);
  EXPECT_THAT(round.PointAt(round.Length() / 4), IsNear(Vec3(0, 0, 1), 0.01f));
  // A closed curve goes round again: 1.25 rounds end where a quarter round does.
  EXPECT_THAT(round.PointAt(round.Length() * 1.25f), IsNear(Vec3(0, 0, 1), 0.01f));
  EXPECT_THAT(round.TangentAt(0), IsNear(Vec3(0, 0, 1), 0.01f));

  const Spline square({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, SplineType::Linear, true);
  EXPECT_NEAR(square.Length(), 4, 1e-4f);
  // The side that closes the square counts too. Distance 3.5 is halfway along it, from (0, 0, 1)
  // back to the start.
  EXPECT_THAT(square.PointAt(3.5f), IsNear(Vec3(0, 0, 0.5f)));
}

TEST(Spline, FewPointsMakeAShortCurve) {
  EXPECT_EQ(Spline().Length(), 0);
  EXPECT_THAT(Spline().PointAt(1), IsNear(Vec3()));
  const Spline dot({{1, 2, 3}});
  EXPECT_THAT(dot.PointAt(5), IsNear(Vec3(1, 2, 3)));
  // A single point has no direction, so its tangent is zero and not a unit vector.
  EXPECT_THAT(dot.TangentAt(0), IsNear(Vec3()));
  // Repeated points do not break the centripetal curve.
  const Spline doubled({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, SplineType::Centripetal);
  // Centripetal spacing grows with the distance between points, so a repeated point makes an
  // interval of zero, which must not end in a division by it.
  EXPECT_NEAR(doubled.Length(), 1, 1e-3f);
}

}  // namespace
}  // namespace toyshelf
