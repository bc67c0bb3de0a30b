#include "engine/render/mesh_combiner.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {
namespace {

struct Part {
  std::shared_ptr<Material> material;
  Geometry detailed;
  Geometry plain;
};

/// Keeps the triangles whose front, clockwise as seen, faces at least one of `points`.
void KeepFacing(Geometry& geometry, const std::vector<Vec3>& points) {
  std::vector<uint32_t> kept;
  kept.reserve(geometry.indices.size());
  for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    const Vec3 a = geometry.vertices[geometry.indices[i]].position;
    const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
    const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
    const Vec3 front = glm::cross(b - a, c - a);
    if (std::ranges::any_of(points, [&](Vec3 point) { return glm::dot(front, point - a) > 0; })) {
      kept.insert(kept.end(),
                  {geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]});
    }
  }
  geometry.indices = std::move(kept);
}

/// A surface of one colour all over, whose colour can go into its vertices.
bool IsPlainColour(const Material& material) {
  return !material.texture && material.textures.empty() && material.floats.empty() &&
         material.shading == Shading::Lit && !material.IsTransparent();
}

/// Whether the item is drawn plain from the nearest of `points`.
bool IsPlainFrom(const DrawItem& item, const std::vector<Vec3>& points, float slope) {
  const Bounds bounds = item.mesh->LocalBounds().Transformed(item.matrix);
  float nearest = std::numeric_limits<float>::max();
  for (const Vec3& point : points)
    nearest = std::min(nearest, glm::length(bounds.Center() - point));
  return IsDrawnPlain(glm::length(bounds.Size()) / 2, nearest, slope);
}

}  // namespace

/// The renderers that a merge switched off, kept on the merged object so that it can be undone,
/// also in a copy of what was merged.
class MergedRenderers final : public Component {
 public:
  void Describe(Fields& fields) override { fields("renderers", renderers); }

  std::vector<Ref<MeshRenderer>> renderers;
};

REGISTER_COMPONENT(MergedRenderers);

Ref<SceneObject> CombineMeshes(Ref<SceneObject> root, const std::string& name,
                               const std::vector<Vec3>& viewpoints, float slope) {
  const Mat4 toRoot = glm::inverse(root->Matrix());
  std::vector<Vec3> seenFrom;
  for (const Vec3& point : viewpoints) seenFrom.push_back(TransformPoint(toRoot, point));
  // Keyed by how they are drawn; the list keeps the order in which each was first met.
  using Key = std::tuple<const Material*, bool, bool>;
  std::map<Key, size_t> index;
  std::vector<std::pair<Key, Part>> parts;
  std::vector<Ref<MeshRenderer>> merged;
  // What stands still keeps its colours too: surfaces alike but for their colour, gloss and metal
  // share one white material, with those in the vertices.
  using Look = std::tuple<bool, int>;
  std::map<Look, std::shared_ptr<Material>> looks;
  int layer = root->layer;
  for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsRunning() || !renderer->mesh) continue;
    std::vector<DrawItem> items;
    renderer->Gather(items);
    if (items.empty()) continue;
    if (merged.empty()) layer = renderer->object->layer;
    merged.push_back(renderer);
    for (const DrawItem& item : items) {
      std::shared_ptr<Material> material = std::const_pointer_cast<Material>(item.material);
      Color tint = kWhite;
      float gloss = 1;
      float metal = 1;
      if (IsPlainColour(*material)) {
        tint = material->color;
        gloss = Clamp01(material->gloss);
        metal = Clamp01(material->metal);
        std::shared_ptr<Material>& look = looks[{material->isDoubleSided, material->renderQueue}];
        if (!look) {
          look = material->Copy();
          look->color = kWhite;
          look->gloss = 1;
          look->metal = 1;
        }
        material = look;
      }
      const Key key{material.get(), item.castsShadows, item.receivesShadows};
      auto [found, isNew] = index.try_emplace(key, parts.size());
      if (isNew) parts.push_back({key, {material}});
      Part& part = parts[found->second].second;
      const Mat4 matrix = toRoot * item.matrix;
      const auto& plain = item.mesh->Plain();
      // Seen from known points, it stands among others at a middle distance, or further.
      const auto& detailed = viewpoints.empty()                     ? item.mesh->SubMeshes()
                             : IsPlainFrom(item, viewpoints, slope) ? plain
                                                                    : item.mesh->Standing();
      part.detailed.Append(detailed[std::min<size_t>(item.subMesh, detailed.size() - 1)], matrix,
                           tint, gloss, metal);
      part.plain.Append(plain[std::min<size_t>(item.subMesh, plain.size() - 1)], matrix, tint,
                        gloss, metal);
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
      const Material& material = *part->material;
      // Both sides of a two-sided or see-through face may show.
      if (!seenFrom.empty() && !material.isDoubleSided &&
          material.Queue() < Material::kTransparentQueue) {
        KeepFacing(part->detailed, seenFrom);
        KeepFacing(part->plain, seenFrom);
      }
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
  combined->Add<MergedRenderers>([&](MergedRenderers& record) { record.renderers = merged; });
  return combined;
}

void SplitMeshes(Ref<SceneObject> root, const std::string& name) {
  for (const Ref<SceneObject>& child : root->Children()) {
    if (child->name != name) continue;
    const Ref<MergedRenderers> record = child->Get<MergedRenderers>();
    if (!record) continue;
    for (const Ref<MeshRenderer>& renderer : record->renderers) {
      if (renderer) renderer->SetEnabled(true);
    }
    DestroyImmediately(child);
    return;
  }
}

}  // namespace toyshelf
