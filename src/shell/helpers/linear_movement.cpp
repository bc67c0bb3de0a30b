/*
 * Measures a polyline and finds a place on it by walking its segments in order until the wanted
 * distance is used up.
 */
#include "shell/helpers/linear_movement.h"

namespace toyshelf::LinearMovement {

float AllPositionDistance(const std::vector<Vec3>& points) {
  float distance = 0;
  for (size_t i = 1; i < points.size(); ++i) distance += glm::distance(points[i - 1], points[i]);
  return distance;
}

Vec3 PositionBytTime(const std::vector<Vec3>& points, float time, float speed, int& index) {
  index = 0;
  if (points.empty()) return {};
  if (time <= 0) return points.front();
  const float wanted = time * speed;
  float walked = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // With points at x = 0, 3 and 7, time 2.5 and speed 2, the wanted distance is 5: the second
    // segment starts at 3 and is 4 long, so `along` is 0.5, the result x = 5 and `index` 2.
    if (walked + length >= wanted) {
      index = static_cast<int>(i);
      // Repeated points make a segment of length 0, which must not be divided by.
      const float along = length > 0 ? (wanted - walked) / length : 0;
      return glm::mix(points[i - 1], points[i], along);
    }
    walked += length;
  }
  index = static_cast<int>(points.size()) - 1;
  return points.back();
}

}  // namespace toyshelf::LinearMovement
