/*
 * Builds world-space quads and strips for effects and wraps their mesh as a draw item.
 * ReplaceWithStrip takes the view from MainView and has AddStrip widen a line of points to face
 * it.
 */
#include "engine/animation/view.h"

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/mesh.h"

namespace toyshelf {

View MainView() {
  const Camera* camera = Camera::Main().Get();
  const SceneObject* object = camera ? camera->object.Get() : nullptr;
  if (!object) return {};
  return {object->Position(), object->Right(), object->Up(), object->Forward()};
}

void AddQuad(Geometry& geometry, Vec3 middle, Vec3 right, Vec3 up, Vec3 normal, Color color) {
  // Indices count from what the geometry already holds, so that several shapes can share it.
  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  geometry.vertices.push_back({middle - right - up, normal, {0, 0}, color});
  geometry.vertices.push_back({middle - right + up, normal, {0, 1}, color});
  geometry.vertices.push_back({middle + right + up, normal, {1, 1}, color});
  geometry.vertices.push_back({middle + right - up, normal, {1, 0}, color});
  for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.indices.push_back(first + corner);
}

void AddStrip(Geometry& geometry, const std::vector<StripPoint>& points, const View& view) {
  if (points.size() < 2) return;
  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const StripPoint& point = points[i];
    // The direction at a point runs from the one before to the one after; at either end the point
    // itself stands in for the missing neighbour.
    const Vec3 next = points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 last = points[i == 0 ? 0 : i - 1].position;
    const Vec3 toView = Normalized(view.position - point.position);
    Vec3 side = Normalized(glm::cross(next - last, toView));
    // The cross product vanishes where the strip runs straight at the viewer or the neighbours
    // coincide.
    if (side == Vec3()) side = view.right;
    const Vec3 half = side * (point.width / 2);
    geometry.vertices.push_back({point.position - half, toView, {point.along, 0}, point.color});
    geometry.vertices.push_back({point.position + half, toView, {point.along, 1}, point.color});
  }
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    // Point i owns vertices 2i and 2i + 1. In a geometry that was empty, i = 1 gives the triangles
    // 2, 3, 5 and 2, 5, 4.
    const uint32_t at = first + 2 * i;
    for (const uint32_t corner : {0u, 1u, 3u, 0u, 3u, 2u}) geometry.indices.push_back(at + corner);
  }
}

void ReplaceWithStrip(Mesh& mesh, const std::vector<StripPoint>& points) {
  Geometry geometry;
  // With fewer than two points nothing is added, and the mesh is left with an empty geometry.
  AddStrip(geometry, points, MainView());
  mesh.Replace({std::move(geometry)});
}

DrawItem EffectItem(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                    int layer) {
  return {.mesh = std::move(mesh),
          .material = std::move(material),
          .layer = layer,
          .castsShadows = false,
          .receivesShadows = false};
}

}  // namespace toyshelf
