#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ranges.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace toyshelf {

class Material;
class Mesh;

/// Draws a strip behind its moving object that faces the main camera and fades after `time`
/// seconds. Width and colour run along it from the object (0) to the oldest point (1). It follows
/// in `OnLateUpdate`; while it is disabled it neither draws nor grows.
class TrailRenderer final : public Component, public Drawable {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  void Describe(Fields& fields) override;

  /// Takes away every point.
  void Clear();
  int PointCount() const { return static_cast<int>(points.size()); }

  void Gather(std::vector<DrawItem>& items) const override;

  float time = 0.5f;
  float width = 0.1f;  ///< Units, multiplied by `widthOverLength`.
  Curve widthOverLength = Curve({{0, 1}, {1, 0}});
  Gradient color;
  float minVertexDistance = 0.05f;
  std::shared_ptr<Material> material;

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Rebuild();

  std::vector<Point> points;  ///< The newest last.
  std::shared_ptr<Mesh> mesh;
};

}  // namespace toyshelf
