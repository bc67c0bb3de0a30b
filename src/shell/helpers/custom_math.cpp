/*
 * Gives atan2 x before z, so that +z reads 0, +x reads 90 and -x reads -90; height plays no part.
 */
#include "shell/helpers/custom_math.h"

#include <cmath>

namespace toyshelf {

float CustomMath::YAngle(Vec3 point) { return glm::degrees(std::atan2(point.x, point.z)); }

}  // namespace toyshelf
