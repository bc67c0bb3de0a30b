#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Material;
class Mesh;

/// Draws a strip of `width` units through its points that faces the main camera. Its points are
/// in world space, or in its object's when `isWorldSpace` is off.
class LineRenderer final : public Component, public Drawable {
 public:
  LineRenderer();
  ~LineRenderer() override;

  void Describe(Fields& fields) override;

  int PointCount() const { return static_cast<int>(points.size()); }
  /// Keeps the first points; new ones start where the last one was.
  void SetPointCount(int count);
  Vec3 Point(int index) const { return points.at(index); }
  void SetPoint(int index, Vec3 position);
  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> newPoints);

  void Gather(std::vector<DrawItem>& items) const override;

  float width = 0.1f;
  Color color;
  bool isWorldSpace = true;
  std::shared_ptr<Material> material;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Rebuild();

  std::vector<Vec3> points;
  std::shared_ptr<Mesh> mesh;
};

}  // namespace toyshelf
