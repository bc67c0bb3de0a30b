/*
 * Turns a picture or a plain colour into triangles for its rect. `Draw` settles the area first,
 * then `fill` picks a quad, nine sliced quads or a fan, and the result gathers in one local
 * geometry that goes to the painter at the end. Fractions of an area run from 0 at its minimum
 * corner to 1 at its maximum, and serve for positions and texture coordinates alike.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.h"

namespace toyshelf {
namespace {

Rect Lerp(Rect rect, Vec2 from, Vec2 to) {
  return {glm::mix(rect.min, rect.max, from), glm::mix(rect.min, rect.max, to)};
}

// Nine quads: corners that keep their size, edges that stretch one way, a middle that stretches.
// What lies outside `shown` is cut away, so that a filled bar keeps its rounded start.
void AddSliced(Geometry& geometry, Rect rect, Vec4 border, Vec2 pictureSize, Color color,
               Rect shown) {
  const Vec2 size = rect.Size();
  Vec2 low(border.x, border.y);
  Vec2 high(border.z, border.w);
  // Borders wider than the rect shrink together.
  for (int axis = 0; axis < 2; ++axis) {
    const float total = low[axis] + high[axis];
    // Borders of 30 and 10 in a width of 20 come to 40, so both halve, to 15 and 5, and the middle
    // column vanishes.
    if (total > size[axis] && total > 0) {
      low[axis] *= size[axis] / total;
      high[axis] *= size[axis] / total;
    }
  }
  const float xs[] = {rect.min.x, rect.min.x + low.x, rect.max.x - high.x, rect.max.x};
  const float ys[] = {rect.min.y, rect.min.y + low.y, rect.max.y - high.y, rect.max.y};
  const Vec2 picture = glm::max(pictureSize, Vec2(1));
  // The texture keeps the unshrunk borders, so a squeezed corner still shows its whole piece of
  // the picture.
  const float us[] = {0, border.x / picture.x, 1 - border.z / picture.x, 1};
  const float vs[] = {0, border.y / picture.y, 1 - border.w / picture.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect quad{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      const Rect cut{glm::max(quad.min, shown.min), glm::min(quad.max, shown.max)};
      // This also drops quads without width or height, by whose size the code below divides.
      if (cut.max.x <= cut.min.x || cut.max.y <= cut.min.y) continue;
      const Rect uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
      const Vec2 size = quad.Size();
      // A quad from 10 to 90 that is cut off at 50 takes (50 - 10) / 80, or half, of its texture.
      UiPainter::AddQuad(geometry, cut,
                         Lerp(uv, (cut.min - quad.min) / size, (cut.max - quad.min) / size), color);
    }
  }
}

// Where a ray from the centre at `angle` (clockwise from straight up) leaves the unit square.
Vec2 SquarePoint(float angle) {
  const Vec2 direction(std::sin(angle), std::cos(angle));
  // The larger component meets a side first: at 45 degrees both are 0.707, the reach is 0.707 and
  // the point is the corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5f) + direction * reach;
}

// A fan from the centre through the square's corners, up to the filled angle.
void AddRadial(Geometry& geometry, Rect rect, float amount, Color color) {
  const float end = Clamp01(amount) * 2 * kPi;
  std::vector<float> angles{0};
  for (int corner = 0; corner < 4; ++corner) {
    const float angle = kPi / 4 + static_cast<float>(corner) * kPi / 2;
    // Without the corners passed on the way, a triangle would cut across them. Half filled, the
    // angles are 0, 45, 135 and 180 degrees, which make three triangles.
    if (angle < end) angles.push_back(angle);
  }
  angles.push_back(end);
  const auto vertex = [&](Vec2 fraction) {
    geometry.vertices.push_back(
        {Vec3(glm::mix(rect.min, rect.max, fraction), 0), -kForward, fraction, color});
    return static_cast<uint32_t>(geometry.vertices.size() - 1);
  };
  const uint32_t centre = vertex(Vec2(0.5f));
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] <= angles[i]) continue;
    const uint32_t from = vertex(SquarePoint(angles[i]));
    const uint32_t to = vertex(SquarePoint(angles[i + 1]));
    geometry.indices.insert(geometry.indices.end(), {centre, from, to});
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("border", border)("preserveAspect", preserveAspect)("fill", fill)(
      "fillAmount", fillAmount);
}

void Image::Draw(UiPainter& painter) const {
  const Ref<UiRect> rect = object->Get<UiRect>();
  if (!rect) return;
  Rect area = rect->LocalRect();
  const Vec2 pictureSize = sprite ? sprite->Size() : Vec2();
  if (preserveAspect && pictureSize.x > 0 && pictureSize.y > 0) {
    const Vec2 size = area.Size();
    // A square picture of 50 in a rect of 200 by 100 gets the smaller scale, 2, and so covers 100
    // by 100.
    const float scale = std::min(size.x / pictureSize.x, size.y / pictureSize.y);
    const Vec2 half = pictureSize * scale / 2.0f;
    area = {area.Center() - half, area.Center() + half};
  }
  Geometry geometry;
  const float amount = Clamp01(fillAmount);
  switch (fill) {
    case Fill::None:
      if (border != Vec4() && sprite) {
        AddSliced(geometry, area, border, pictureSize, color, area);
      } else {
        UiPainter::AddQuad(geometry, area, {Vec2(0), Vec2(1)}, color);
      }
      break;
    case Fill::Horizontal:
    case Fill::Vertical: {
      Vec2 to(1);
      to[fill == Fill::Horizontal ? 0 : 1] = amount;
      if (amount <= 0) break;
      if (border != Vec4() && sprite) {
        AddSliced(geometry, area, border, pictureSize, color, Lerp(area, Vec2(0), to));
      } else {
        // The texture ends at the same fraction, which uncovers the picture instead of squeezing
        // it.
        UiPainter::AddQuad(geometry, Lerp(area, Vec2(0), to), {Vec2(0), to}, color);
      }
      break;
    }
    case Fill::Radial: AddRadial(geometry, area, amount, color); break;
  }
  painter.Add(geometry, sprite);
}

REGISTER_COMPONENT(Image);

}  // namespace toyshelf
