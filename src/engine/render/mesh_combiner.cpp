#include "engine/render/mesh_combiner.h"

#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"

namespace toyshelf {
namespace {

struct Part {
  std::shared_ptr<Material> material;
  Geometry detailed;
  Geometry plain;
};

}  // namespace

Ref<SceneObject> CombineMeshes(Ref<SceneObject> root, const std::string& name) {
  const Mat4 toRoot = glm::inverse(root->Matrix());
  // Keyed by how they are drawn; the list keeps the order in which each was first met.
  using Key = std::tuple<const Material*, bool, bool>;
  std::map<Key, size_t> index;
  std::vector<std::pair<Key, Part>> parts;
  std::vector<Ref<MeshRenderer>> merged;
  int layer = root->layer;
  for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsRunning() || !renderer->mesh) continue;
    std::vector<DrawItem> items;
    renderer->Gather(items);
    if (items.empty()) continue;
    if (merged.empty()) layer = renderer->object->layer;
    merged.push_back(renderer);
    for (const DrawItem& item : items) {
      const Key key{item.material.get(), item.castsShadows, item.receivesShadows};
      auto [found, isNew] = index.try_emplace(key, parts.size());
      if (isNew) {
        parts.push_back({key, {std::const_pointer_cast<Material>(item.material)}});
      }
      Part& part = parts[found->second].second;
      const Mat4 matrix = toRoot * item.matrix;
      part.detailed.Append(item.mesh->SubMeshes()[item.subMesh], matrix);
      const auto& plain = item.mesh->Plain();
      part.plain.Append(plain[std::min<size_t>(item.subMesh, plain.size() - 1)], matrix);
    }
  }
  if (merged.empty()) return {};

  const Ref<SceneObject> combined = SceneObject::Create(name, root);
  combined->layer = layer;
  combined->SetLocalPosition({});
  combined->SetLocalRotation({});
  combined->SetLocalScale(1);
  // Renderers of one object take one mesh; shadows that differ need renderers of their own.
  std::map<std::pair<bool, bool>, Ref<SceneObject>> holders;
  std::map<std::pair<bool, bool>, std::vector<Part*>> byShadows;
  for (auto& [key, part] : parts) {
    byShadows[{std::get<1>(key), std::get<2>(key)}].push_back(&part);
  }
  for (auto& [shadows, group] : byShadows) {
    const Ref<SceneObject> holder =
        byShadows.size() == 1 ? combined : SceneObject::Create(name, combined);
    holder->layer = layer;
    std::vector<Geometry> detailed;
    std::vector<Geometry> plain;
    std::vector<std::shared_ptr<Material>> materials;
    for (Part* part : group) {
      detailed.push_back(std::move(part->detailed));
      plain.push_back(std::move(part->plain));
      materials.push_back(part->material);
    }
    holder->Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.mesh = std::make_shared<Mesh>(std::move(detailed), std::move(plain));
      renderer.materials = std::move(materials);
      renderer.castsShadows = shadows.first;
      renderer.receivesShadows = shadows.second;
    });
  }
  for (const Ref<MeshRenderer>& renderer : merged) renderer->SetEnabled(false);
  return combined;
}

}  // namespace toyshelf
