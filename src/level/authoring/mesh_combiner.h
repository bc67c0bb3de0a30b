#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class Material;
class Mesh;
class MeshRenderer;

/// Merges the meshes of several renderers into one mesh drawn under this object, keeping every
/// sub-mesh of every source as a sub-mesh of its own so that their materials still line up.
class MeshCombiner final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Merges `meshFilters` into `resultMeshFilter`, making an object "ResultMeshFilter" for it
  /// when there is none, and gives it their materials and a mesh collider. The sources go dark.
  void Combine();

  /// One mesh of all the sources' sub-meshes in order, placed as the sources stand and given in
  /// the space of `into` (world space without it). Each source is destroyed when `isNeedDestroy`,
  /// else switched off. `materials` gets the material of each sub-mesh, in the same order.
  static std::shared_ptr<Mesh> CombineMeshes(const std::vector<Ref<MeshRenderer>>& meshFilters,
                                             bool isNeedDestroy,
                                             std::vector<std::shared_ptr<Material>>& materials,
                                             Ref<SceneObject> into = {});

  std::vector<Ref<MeshRenderer>> meshFilters;
  Ref<MeshRenderer> resultMeshFilter;
};

}  // namespace toyshelf
