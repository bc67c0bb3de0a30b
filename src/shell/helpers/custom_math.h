#pragma once

#include "engine/core/math.h"

namespace toyshelf {

/// Headings about the vertical, in degrees: 0 looks along +z and 90 along +x.
struct CustomMath {
  static float YAngle(Vec3 point);
  /// The heading from `begin` towards `end`.
  static float YAngleBetweenPoints(Vec3 begin, Vec3 end) { return YAngle(end - begin); }
};

}  // namespace toyshelf
