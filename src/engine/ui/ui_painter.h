#pragma once

#include <optional>
#include <vector>

#include "engine/render/overlay.h"

namespace toyshelf {

/// Collects a canvas's triangles into overlay items, one graphic at a time, joining neighbours that
/// share a picture and a clip. A graphic adds them in its own space; the painter moves them onto
/// the screen and fades them by the groups above.
class UiPainter {
 public:
  explicit UiPainter(std::vector<OverlayItem>& items) : items(items) {}

  /// Where the next graphic stands: its matrix, the alpha of its groups and the clip around it.
  void SetPlace(const Mat4& matrix, float alpha, std::optional<Rect> clip);

  void Add(const Geometry& geometry, const Sprite& texture = nullptr, bool isCoverage = false);
  /// The point of the graphic's space nearest to `point` that falls on a whole screen pixel.
  Vec2 SnapToPixel(Vec2 point) const;
  /// One quad: corners bottom left and top right, with the picture's uv across them.
  static void AddQuad(Geometry& geometry, Rect corners, Rect uv, Color color);

  /// The canvas's scale from its units to pixels, for those who draw in pixels.
  float pixelsPerUnit = 1;

 private:
  std::vector<OverlayItem>& items;
  Mat4 matrix{1};
  float alpha = 1;
  std::optional<Rect> clip;
};

}  // namespace toyshelf
