/*
 * Records where the object has been, drops points older than `time` and builds a strip from the
 * rest. OnLateUpdate keeps the points, and Rebuild turns them into the mesh that Gather hands out.
 */
#include "engine/animation/trail_renderer.h"

#include "engine/animation/view.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toyshelf {

TrailRenderer::TrailRenderer() = default;
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Describe(Fields& fields) {
  fields("time", time)("width", width)("widthOverLength", widthOverLength)("color", color)(
      "minVertexDistance", minVertexDistance)("material", material);
}

void TrailRenderer::Clear() {
  points.clear();
  Rebuild();
}

void TrailRenderer::OnCreate() { mesh = std::make_shared<Mesh>(std::vector<Geometry>(1)); }

void TrailRenderer::OnEnable() {
  // Where it was switched off is no place to draw from.
  points.clear();
  // The mesh still holds the former strip, but Gather hands out nothing until two new points are
  // stored.
  Show();
}

void TrailRenderer::OnDisable() { Hide(); }

void TrailRenderer::OnLateUpdate() {
  const double now = Time::Elapsed();
  std::erase_if(points, [&](const Point& point) { return now - point.born > time; });
  const Vec3 here = object->Position();
  // The distance is measured from the last stored point, not the last frame, so slow movement adds
  // up to a new point.
  if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance) {
    points.push_back({here, now});
  }
  // Needed even when no point changed, as the strip has to turn with the camera.
  Rebuild();
}

void TrailRenderer::Rebuild() {
  if (!mesh) return;
  std::vector<StripPoint> strip;
  const Vec3 head = object->Position();
  const auto add = [&](Vec3 position, float along) {
    strip.push_back(
        {position, width * widthOverLength.Evaluate(along), color.Evaluate(along), along});
  };
  // The head is where the object is now, and the oldest point is the tail.
  const int count = static_cast<int>(points.size());
  const bool isHeadApart = count > 0 && points.back().position != head;
  const int total = count + (isHeadApart ? 1 : 0);
  const auto along = [total](int i) { return total > 1 ? static_cast<float>(i) / (total - 1) : 0; };
  if (isHeadApart) add(head, 0);
  for (int i = count - 1; i >= 0; --i) {
    // The strip's size before adding is this point's index: three stored points and a separate
    // head give 0, 1/3, 2/3 and 1.
    add(points[i].position, along(static_cast<int>(strip.size())));
  }
  ReplaceWithStrip(*mesh, strip);
}

void TrailRenderer::Gather(std::vector<DrawItem>& items) const {
  if (!material || points.size() < 2) return;
  items.push_back(EffectItem(mesh, material, object->layer));
}

REGISTER_COMPONENT(TrailRenderer);

}  // namespace toyshelf
