/*
 * Turns a mesh at its object's pose into draw items, one for each sub-mesh that has both triangles
 * and a material. Enabling and disabling the component shows and hides it as a drawable.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace toyshelf {

void MeshRenderer::Describe(Fields& fields) {
  fields("mesh", mesh)("materials", materials)("material", material)("castsShadows", castsShadows)(
      "receivesShadows", receivesShadows);
}

Material& MeshRenderer::OwnMaterial(int slot) {
  if (materials.empty()) materials.push_back(material ? material : std::make_shared<Material>());
  // A negative slot becomes a huge `size_t` and so ends at the last entry, as a slot past the end
  // does.
  std::shared_ptr<Material>& owned = materials[std::clamp<size_t>(slot, 0, materials.size() - 1)];
  if (!owned) owned = std::make_shared<Material>();
  // A material that came from `material` is still held there, so its count is at least two: the
  // first call copies it, and later calls return that copy while nothing else shares it.
  if (owned.use_count() > 1) owned = owned->Copy();
  return *owned;
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh && object ? mesh->LocalBounds().Transformed(object->Matrix()) : Bounds();
}

void MeshRenderer::Gather(std::vector<DrawItem>& items) const {
  if (!mesh) return;
  const Mat4& matrix = object->Matrix();
  const int count = static_cast<int>(mesh->SubMeshes().size());
  for (int i = 0; i < count; ++i) {
    const std::shared_ptr<Material>& slot = SlotMaterial(i);
    if (!slot || mesh->SubMeshes()[i].indices.empty()) continue;
    items.push_back({mesh, i, slot, matrix, object->layer, castsShadows, receivesShadows});
  }
}

const std::shared_ptr<Material>& MeshRenderer::SlotMaterial(int slot) const {
  if (materials.empty()) return material;
  return materials[std::min<size_t>(slot, materials.size() - 1)];
}

void MeshRenderer::OnCreate() {
  if (materials.empty() && material) materials.push_back(material);
}

void MeshRenderer::OnEnable() { Show(); }

void MeshRenderer::OnDisable() { Hide(); }

REGISTER_COMPONENT(MeshRenderer);

}  // namespace toyshelf
