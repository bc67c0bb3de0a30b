/*
 * Pins down the direction and order of Euler rotations and the form in which angles are read back.
 */
#include "engine/core/math.h"

#include "support/matchers.h"

namespace toyshelf {
namespace {

TEST(Math, TurnsAreLeftHanded) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
  // About z first, then x, then y.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-30, -90, 400}, {330, 270, 40}}, {{0, 360, 0}, {0, 0, 0}},
      {{90, 40, 0}, {90, 40, 0}},   {{180, 0, 0}, {0, 180, 180}},
  };
  for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.01f));
}

}  // namespace
}  // namespace toyshelf
