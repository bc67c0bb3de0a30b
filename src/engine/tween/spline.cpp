/*
 * Samples a curve through points into a table of running lengths, so that a distance along it can
 * be turned into a place or a direction. The constructor fills the table once; PointAt and
 * TangentAt look a distance up through Locate, which yields a span and a parameter, and hand both
 * to OnSpan. The constructor and Locate share the table's layout: a leading 0, then kStepsPerSpan
 * entries for each span.
 */
#include "engine/tween/spline.h"

#include <algorithm>
#include <cmath>

namespace toyshelf {
namespace {

constexpr int kStepsPerSpan = 24;

}  // namespace

// Closing takes at least three points. The count comes from this->points because the parameter has
// been moved from by then, so points must stay declared before isClosed.
Spline::Spline(std::vector<Vec3> points, SplineType type, bool isClosed)
    : points(std::move(points)), type(type), isClosed(isClosed && this->points.size() > 2) {
  if (this->points.empty()) return;
  lengths.push_back(0);
  Vec3 last = Point(0);
  for (int span = 0; span < SpanCount(); ++span) {
    for (int step = 1; step <= kStepsPerSpan; ++step) {
      const Vec3 next = OnSpan(span, static_cast<float>(step) / kStepsPerSpan);
      lengths.push_back(lengths.back() + glm::distance(last, next));
      last = next;
    }
  }
}

int Spline::SpanCount() const {
  const int count = static_cast<int>(points.size());
  return isClosed ? count : std::max(count - 1, 0);
}

Vec3 Spline::Point(int index) const {
  const int count = static_cast<int>(points.size());
  // The second modulo brings negative indices round: -1 of 4 points becomes 3.
  if (isClosed) return points[((index % count) + count) % count];
  // Beyond the ends the curve runs on as straight as it came.
  if (index < 0) return count > 1 ? 2.0f * points[0] - points[1] : points[0];
  if (index >= count) {
    return count > 1 ? 2.0f * points[count - 1] - points[count - 2] : points[count - 1];
  }
  return points[index];
}

Vec3 Spline::OnSpan(int span, float t) const {
  const Vec3 p1 = Point(span);
  const Vec3 p2 = Point(span + 1);
  if (type == SplineType::Linear) return glm::mix(p1, p2, t);
  const Vec3 p0 = Point(span - 1);
  const Vec3 p3 = Point(span + 2);

  // Barry and Goldman's pyramid over knots spaced by a power of the chords: 0 gives the plain
  // curve, 0.5 the centripetal one.
  const float alpha = type == SplineType::Centripetal ? 0.5f : 0;
  const auto knot = [alpha](float from, Vec3 a, Vec3 b) {
    // The floor keeps knots apart where points coincide, since blend divides by their difference.
    // With alpha 0.5 a chord of 9 spaces its knots 3 apart.
    return from + std::max(std::pow(glm::distance(a, b), alpha), 1e-4f);
  };
  const float t0 = 0;
  const float t1 = knot(t0, p0, p1);
  const float t2 = knot(t1, p1, p2);
  const float t3 = knot(t2, p2, p3);
  const float u = std::lerp(t1, t2, t);
  const auto blend = [u](Vec3 a, Vec3 b, float ta, float tb) {
    return (tb - u) / (tb - ta) * a + (u - ta) / (tb - ta) * b;
  };
  const Vec3 a1 = blend(p0, p1, t0, t1);
  const Vec3 a2 = blend(p1, p2, t1, t2);
  const Vec3 a3 = blend(p2, p3, t2, t3);
  const Vec3 b1 = blend(a1, a2, t0, t2);
  const Vec3 b2 = blend(a2, a3, t1, t3);
  return blend(b1, b2, t1, t2);
}

std::pair<int, float> Spline::Locate(float distance) const {
  const float length = Length();
  if (isClosed && length > 0) {
    // On a loop of length 10 a distance of -3 becomes 7.
    distance -= std::floor(distance / length) * length;
  }
  distance = std::clamp(distance, 0.0f, length);
  // Passes over entries equal to the distance, and so over steps of no length. The full length
  // finds no later entry, which means the end of the last span.
  const auto next = std::ranges::upper_bound(lengths, distance);
  if (next == lengths.end()) return {std::max(SpanCount() - 1, 0), 1};
  const int step = static_cast<int>(next - lengths.begin()) - 1;
  const float stepLength = *next - lengths[step];
  const float within = stepLength > 0 ? (distance - lengths[step]) / stepLength : 0;
  const int span = step / kStepsPerSpan;
  // Step 30, half way through, is span 1 at 6.5 / 24, about 0.27.
  return {span, (static_cast<float>(step % kStepsPerSpan) + within) / kStepsPerSpan};
}

Vec3 Spline::PointAt(float distance) const {
  if (points.empty()) return {};
  if (SpanCount() == 0) return points[0];
  const auto [span, t] = Locate(distance);
  return OnSpan(span, t);
}

Vec3 Spline::TangentAt(float distance) const {
  if (SpanCount() == 0) return {};
  const auto [span, t] = Locate(distance);
  constexpr float kNudge = 1e-3f;
  // At either end of a span the difference becomes one-sided, so both samples stay on that span.
  const float from = std::max(t - kNudge, 0.0f);
  const float to = std::min(t + kNudge, 1.0f);
  return Normalized(OnSpan(span, to) - OnSpan(span, from));
}

}  // namespace toyshelf
