#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/geometry.h"

namespace toyshelf {

/// Whether a mesh whose bounds reach `radius` from their middle, `distance` away, is small enough
/// on screen for its plain stand-in, under a view whose vertical half-angle has tangent `slope`.
inline bool IsDrawnPlain(float radius, float distance, float slope) {
  // Below this radius, as a fraction of half the screen's height.
  constexpr float kPlainBelow = 0.03f;
  return radius < kPlainBelow * slope * distance;
}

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

  /// `plain` stands in, sub-mesh for sub-mesh, in shadows and from afar; `standing` where the mesh
  /// stands still among many at a middle distance, keeping what still shows there. Either may be
  /// left out.
  explicit Mesh(std::vector<Geometry> subMeshes, std::vector<Geometry> plain = {},
                std::vector<Geometry> standing = {});

  const std::vector<Geometry>& SubMeshes() const { return subMeshes; }
  const std::vector<Geometry>& Plain() const { return plain.empty() ? subMeshes : plain; }
  const std::vector<Geometry>& Standing() const { return standing.empty() ? subMeshes : standing; }
  const Bounds& LocalBounds() const { return bounds; }

  /// For a mesh that bends or grows.
  void Replace(std::vector<Geometry> newSubMeshes);
  /// Counts the calls of `Replace`.
  int Version() const { return version; }

 private:
  std::vector<Geometry> subMeshes;
  std::vector<Geometry> plain;
  std::vector<Geometry> standing;
  Bounds bounds;
  int version = 0;
};

}  // namespace toyshelf
