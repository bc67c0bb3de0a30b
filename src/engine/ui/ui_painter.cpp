/*
 * Gathers the triangles of graphics in the order they are added, moved by the matrix last given to
 * SetPlace. Add and SnapToPixel both read that matrix, so SetPlace has to come before them for
 * each graphic.
 */
#include "engine/ui/ui_painter.h"

namespace toyshelf {

void UiPainter::SetPlace(const Mat4& newMatrix, float newAlpha, std::optional<Rect> newClip) {
  matrix = newMatrix;
  alpha = newAlpha;
  clip = newClip;
}

void UiPainter::Add(const Geometry& geometry, const Sprite& texture, bool isCoverage) {
  if (geometry.indices.empty() || alpha <= 0) return;
  const auto sameClip = [&](const std::optional<Rect>& other) {
    return other.has_value() == clip.has_value() &&
           (!clip || (other->min == clip->min && other->max == clip->max));
  };
  // Only the last item may be joined: adding to an earlier one would put these triangles beneath
  // those that came between.
  if (items.empty() || items.back().texture != texture || items.back().isCoverage != isCoverage ||
      !sameClip(items.back().clip)) {
    items.push_back({texture, isCoverage, {}, clip});
  }
  items.back().geometry.Append(geometry, matrix, kWhite.WithAlpha(alpha));
}

// Rounds on the screen and maps the result back: at a scale of 2 with no offset, 3.3 becomes 6.6,
// then 7, then 3.5.
Vec2 UiPainter::SnapToPixel(Vec2 point) const {
  const Vec3 screen = TransformPoint(matrix, Vec3(point, 0));
  const Vec3 snapped(glm::round(Vec2(screen)), screen.z);
  return Vec2(TransformPoint(glm::inverse(matrix), snapped));
}

void UiPainter::AddQuad(Geometry& geometry, Rect corners, Rect uv, Color color) {
  // Indices count from the vertices already there, so one geometry can hold many quads.
  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  const auto vertex = [&](float x, float y, float u, float v) {
    geometry.vertices.push_back({Vec3(x, y, 0), -kForward, Vec2(u, v), color});
  };
  vertex(corners.min.x, corners.min.y, uv.min.x, uv.min.y);
  vertex(corners.min.x, corners.max.y, uv.min.x, uv.max.y);
  vertex(corners.max.x, corners.max.y, uv.max.x, uv.max.y);
  vertex(corners.max.x, corners.min.y, uv.max.x, uv.min.y);
  // Clockwise as the player sees it, looking along z.
  geometry.indices.insert(geometry.indices.end(),
                          {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace toyshelf
