/*
 * Turns a list of points into a strip mesh once every late update and offers it for drawing while
 * enabled. The setters change only `points`; the mesh follows at the next `Rebuild`, which hands
 * the points to `ReplaceWithStrip` in world space. `Gather` then submits that same mesh.
 */
#include "engine/animation/line_renderer.h"

#include "engine/animation/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toyshelf {

LineRenderer::LineRenderer() = default;
LineRenderer::~LineRenderer() = default;

void LineRenderer::Describe(Fields& fields) {
  fields("points", points)("width", width)("color", color)("isWorldSpace", isWorldSpace)("material",
                                                                                         material);
}

void LineRenderer::SetPointCount(int count) {
  points.resize(std::max(count, 0), points.empty() ? Vec3() : points.back());
}

// Throws `std::out_of_range` for an index outside the present count; it never adds a point.
void LineRenderer::SetPoint(int index, Vec3 position) { points.at(index) = position; }

void LineRenderer::SetPoints(std::vector<Vec3> newPoints) { points = std::move(newPoints); }

void LineRenderer::OnCreate() { mesh = std::make_shared<Mesh>(std::vector<Geometry>(1)); }
void LineRenderer::OnEnable() { Show(); }
void LineRenderer::OnDisable() { Hide(); }

// The camera, the object and the points may all have moved since the last frame.
void LineRenderer::OnLateUpdate() { Rebuild(); }

void LineRenderer::Rebuild() {
  std::vector<StripPoint> strip;
  // At least 1, so that a lone point does not divide by zero. With five points it is 4, and the
  // second point lies 1/4 = 0.25 along the strip.
  const float last = static_cast<float>(std::max<size_t>(points.size(), 2) - 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 position = isWorldSpace ? points[i] : object->ToWorld(points[i]);
    strip.push_back({position, width, color, static_cast<float>(i) / last});
  }
  ReplaceWithStrip(*mesh, strip);
}

void LineRenderer::Gather(std::vector<DrawItem>& items) const {
  if (!material || points.size() < 2) return;
  items.push_back(EffectItem(mesh, material, object->layer));
}

REGISTER_COMPONENT(LineRenderer);

}  // namespace toyshelf
