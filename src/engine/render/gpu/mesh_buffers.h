#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/geometry.h"

namespace toyshelf {
class Mesh;
}

namespace toyshelf::gpu {

/// A run of indices in a mesh's buffer: one sub-mesh.
struct IndexRange {
  uint32_t offset = 0;  ///< In bytes.
  int count = 0;
};

/// A mesh as the GPU holds it: its sub-meshes and their stand-ins in one buffer.
struct MeshBuffer {
  uint32_t vertexArray = 0;
  uint32_t vertices = 0;
  uint32_t indices = 0;
  std::vector<IndexRange> subMeshes;
  std::vector<IndexRange> plain;
};

/// The GPU's copy of each mesh drawn, made on first use, made again when the mesh's version
/// changes and dropped once the mesh is gone.
class MeshBuffers {
 public:
  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();

  const MeshBuffer& Get(const std::shared_ptr<const Mesh>& mesh);
  /// Drops the copies of meshes that are gone.
  void Sweep();

  /// The layout of a vertex, also used for the overlay's triangles.
  static void PackVertices(const std::vector<Vertex>& vertices, std::vector<uint8_t>& out);
  /// Describes that layout to the vertex array that is bound.
  static void DescribeLayout();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    int version = -1;
    MeshBuffer buffer;
  };
  static void Release(MeshBuffer& buffer);

  std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace toyshelf::gpu
