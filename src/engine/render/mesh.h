#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/geometry.h"

namespace toyshelf {

/// A shape to draw, with one sub-mesh for each material of its renderer. In YAML it is a generated
/// shape: `{shape: box, size: [2, 1, 1], bevel: 0.05}`.
class Mesh final : public Asset {
 public:
  /// Makes a mesh from the fields beside `shape`.
  using ShapeBuilder = std::function<std::shared_ptr<Mesh>(const Data& fields)>;
  static bool AddShape(std::string name, ShapeBuilder builder);
  /// Whether a shape of that name has been added.
  static bool HasShape(std::string_view name);
  /// The names of every shape added, sorted.
  static std::vector<std::string> ShapeNames();
  static std::shared_ptr<Mesh> FromData(const Data& data);

  /// `plain` stands in, sub-mesh for sub-mesh, in shadows and from afar. It may be left out.
  explicit Mesh(std::vector<Geometry> subMeshes, std::vector<Geometry> plain = {});

  const std::vector<Geometry>& SubMeshes() const { return subMeshes; }
  const std::vector<Geometry>& Plain() const { return plain.empty() ? subMeshes : plain; }
  const Bounds& LocalBounds() const { return bounds; }

  /// For a mesh that bends or grows.
  void Replace(std::vector<Geometry> newSubMeshes);
  /// Counts the calls of `Replace`.
  int Version() const { return version; }

 private:
  std::vector<Geometry> subMeshes;
  std::vector<Geometry> plain;
  Bounds bounds;
  int version = 0;
};

}  // namespace toyshelf
