#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Component, public Drawable {
 public:
  void Describe(Fields& fields) override;

  /// The material of a slot, first replaced by a copy if anything else shares it.
  Material& OwnMaterial(int slot = 0);
  Bounds WorldBounds() const;
  /// The shared material that draws a sub-mesh, or null.
  const std::shared_ptr<Material>& SlotMaterial(int slot) const;

  std::shared_ptr<Mesh> mesh;
  /// Shared; one for each sub-mesh, the last serving any that are left. YAML also takes `material`.
  std::vector<std::shared_ptr<Material>> materials;
  /// The sun's shadow map spans what casters stand over: leave it off for a floor or a desk that
  /// nothing lies beneath, or the map spreads over all of it.
  bool castsShadows = true;
  bool receivesShadows = true;

  void Gather(std::vector<DrawItem>& items) const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// What YAML writes as `material`: the one for every sub-mesh while `materials` is empty.
  std::shared_ptr<Material> material;
};

}  // namespace toyshelf
