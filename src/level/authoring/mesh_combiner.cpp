/*
 * Bakes the sub-meshes of several renderers into one mesh by moving their vertices into the space
 * of the object that will draw them. Combine prepares that object, lets CombineMeshes gather
 * geometry and materials, then hands both to the result renderer. Sub-meshes, plain geometry and
 * materials grow by one entry at a time together, so one index means the same surface in all
 * three.
 */
#include "level/authoring/mesh_combiner.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

REGISTER_COMPONENT(MeshCombiner);

void MeshCombiner::Describe(Fields& fields) {
  fields("meshFilters", meshFilters)("resultMeshFilter", resultMeshFilter);
}

void MeshCombiner::Combine() {
  if (!resultMeshFilter) {
    const Ref<SceneObject> result = SceneObject::Create("ResultMeshFilter", object);
    result->SetLocalPosition(Vec3());
    resultMeshFilter = result->Add<MeshRenderer>();
  }
  const Ref<SceneObject> result = resultMeshFilter->object;
  std::vector<std::shared_ptr<Material>> materials;
  resultMeshFilter->mesh = CombineMeshes(meshFilters, false, materials, result);
  resultMeshFilter->materials = std::move(materials);
  // Comes after the merge, which switches the sources off and would leave the result dark if its
  // own renderer were among them.
  result->SetActive(true);
  if (!meshFilters.empty() && meshFilters.front())
    result->layer = meshFilters.front()->object->layer;
  if (!result->Get<MeshCollider>()) result->Add<MeshCollider>();
}

std::shared_ptr<Mesh> MeshCombiner::CombineMeshes(const std::vector<Ref<MeshRenderer>>& meshFilters,
                                                  bool isNeedDestroy,
                                                  std::vector<std::shared_ptr<Material>>& materials,
                                                  Ref<SceneObject> into) {
  // The vertices land in the space of the object that draws them, wherever it stands.
  const Mat4 toResult = into ? glm::inverse(into->Matrix()) : Mat4(1);
  std::vector<Geometry> subMeshes;
  std::vector<Geometry> plain;
  for (const Ref<MeshRenderer>& source : meshFilters) {
    // A source without a mesh adds no sub-mesh and no material, so the indices stay in step, and
    // it is not switched off.
    if (!source || !source->mesh) continue;
    const Mat4 matrix = toResult * source->object->Matrix();
    const Mesh& mesh = *source->mesh;
    for (size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
      subMeshes.emplace_back().Append(mesh.SubMeshes()[i], matrix);
      plain.emplace_back().Append(mesh.Plain()[i], matrix);
      materials.push_back(source->SlotMaterial(static_cast<int>(i)));
    }
    if (isNeedDestroy) {
      Destroy(source->object);
    } else {
      source->object->SetActive(false);
    }
  }
  return std::make_shared<Mesh>(std::move(subMeshes), std::move(plain));
}

}  // namespace toyshelf
