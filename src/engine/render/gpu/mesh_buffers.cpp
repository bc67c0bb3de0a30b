#include "engine/render/gpu/mesh_buffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/mesh.h"

namespace toyshelf::gpu {
namespace {

// Normals take ten bits an axis, which shading cannot tell from full floats.
struct PackedVertex {
  float position[3];
  uint32_t normal;
  float uv[2];
  uint8_t color[4];
  uint8_t surface[3];  ///< Occlusion, gloss and metal.
  // Written as zero by PackVertices, since the welding compares this byte too.
  uint8_t unused;
};
// 12 + 4 + 8 + 4 + 3 + 1 bytes, so there is no padding. Padding could hold stray values and keep
// equal corners from matching.
static_assert(sizeof(PackedVertex) == 32);

// Each axis becomes a signed ten-bit number in two's complement, x in the lowest bits: 1 gives 511
// (0x1ff) and -1 gives -511 (0x201 once masked). The top two bits stay zero.
uint32_t PackNormal(Vec3 n) {
  uint32_t packed = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const auto value = static_cast<int32_t>(std::lround(std::clamp(n[axis], -1.0f, 1.0f) * 511));
    packed |= (static_cast<uint32_t>(value) & 0x3ffu) << (10 * axis);
  }
  return packed;
}

struct VertexHash {
  size_t operator()(const PackedVertex& v) const {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(&v), sizeof(PackedVertex)));
  }
};
struct VertexEqual {
  bool operator()(const PackedVertex& a, const PackedVertex& b) const {
    return std::memcmp(&a, &b, sizeof(PackedVertex)) == 0;
  }
};

// Shapes are often made a triangle at a time, each with corners of its own. Corners that agree in
// every byte become one, so the software renderer shades each of them once rather than up to six
// times.
void Weld(std::vector<uint8_t>& packed, std::vector<uint32_t>& indices) {
  // Needs every index to be below the vertex count, as the lookup in `moved` is unchecked. Corners
  // A, B, A give kept = {A, B} and moved = {0, 1, 0}, so indices 0, 1, 2 become 0, 1, 0.
  const auto* vertices = reinterpret_cast<const PackedVertex*>(packed.data());
  const size_t count = packed.size() / sizeof(PackedVertex);
  std::unordered_map<PackedVertex, uint32_t, VertexHash, VertexEqual> seen;
  seen.reserve(count);
  std::vector<uint32_t> moved(count);
  std::vector<PackedVertex> kept;
  kept.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Offers the next free place in `kept`; a corner seen before keeps the place it already has.
    const auto [at, isNew] = seen.try_emplace(vertices[i], static_cast<uint32_t>(kept.size()));
    if (isNew) kept.push_back(vertices[i]);
    moved[i] = at->second;
  }
  // Renumbers indices without adding, dropping or moving one, so the ranges recorded by
  // AppendGeometry still hold.
  for (uint32_t& index : indices) index = moved[index];
  packed.resize(kept.size() * sizeof(PackedVertex));
  std::memcpy(packed.data(), kept.data(), packed.size());
}

// Adding a half rounds to nearest: 0.5 gives 128, and 1 gives 255.5, which is cut to 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

void AppendGeometry(const std::vector<Geometry>& list, std::vector<Vertex>& vertices,
                    std::vector<uint32_t>& indices, std::vector<IndexRange>& ranges) {
  for (const Geometry& geometry : list) {
    // Indices count from their own geometry's first vertex, so they shift by what is already
    // there. After a quad of 4 vertices and 6 indices, the next range starts at byte 24 and its
    // index 0 becomes 4. Empty geometry still gets a range, which keeps ranges in step with
    // sub-mesh numbers.
    const auto base = static_cast<uint32_t>(vertices.size());
    ranges.push_back({static_cast<uint32_t>(indices.size() * sizeof(uint32_t)),
                      static_cast<int>(geometry.indices.size())});
    vertices.insert(vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
    for (const uint32_t index : geometry.indices) indices.push_back(base + index);
  }
}

}  // namespace

MeshBuffers::~MeshBuffers() {
  for (auto& [key, entry] : entries) Release(entry.buffer);
}

void MeshBuffers::PackVertices(const std::vector<Vertex>& vertices, std::vector<uint8_t>& out) {
  out.resize(vertices.size() * sizeof(PackedVertex));
  auto* packed = reinterpret_cast<PackedVertex*>(out.data());
  for (const Vertex& v : vertices) {
    *packed++ = {{v.position.x, v.position.y, v.position.z},
                 PackNormal(v.normal),
                 {v.uv.x, v.uv.y},
                 {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                 {ToByte(v.occlusion), ToByte(v.gloss), ToByte(v.metal)},
                 0};
  }
}

// The attribute pointers remember the buffer bound to GL_ARRAY_BUFFER, so that must be bound as
// well as the vertex array. The numbers 0 to 4 match the locations in the shaders.
void MeshBuffers::DescribeLayout() {
  constexpr GLsizei stride = sizeof(PackedVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, surface)));
}

const MeshBuffer& MeshBuffers::Get(const std::shared_ptr<const Mesh>& mesh) {
  // A new key gets an empty entry whose weak pointer matches no live mesh, so it is built below.
  Entry& entry = entries[mesh.get()];
  // The address may belong to a new mesh once the old one is gone.
  if (entry.version == mesh->Version() && entry.mesh.lock() == mesh) return entry.buffer;
  // Also empties the range lists, to which AppendGeometry only adds.
  Release(entry.buffer);
  entry.mesh = mesh;
  entry.version = mesh->Version();

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  MeshBuffer& buffer = entry.buffer;
  AppendGeometry(mesh->SubMeshes(), vertices, indices, buffer.subMeshes);
  // Compares addresses, not contents: when both calls return the same list, the ranges are shared
  // and the geometry is uploaded once.
  if (&mesh->Plain() != &mesh->SubMeshes()) {
    AppendGeometry(mesh->Plain(), vertices, indices, buffer.plain);
  } else {
    buffer.plain = buffer.subMeshes;
  }
  std::vector<uint8_t> packed;
  PackVertices(vertices, packed);
  Weld(packed, indices);

  glGenVertexArrays(1, &buffer.vertexArray);
  // Bound before the index buffer, because the vertex array records the GL_ELEMENT_ARRAY_BUFFER
  // binding.
  glBindVertexArray(buffer.vertexArray);
  glGenBuffers(1, &buffer.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size()), packed.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &buffer.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  DescribeLayout();
  glBindVertexArray(0);
  return buffer;
}

void MeshBuffers::Sweep() {
  for (auto entry = entries.begin(); entry != entries.end();) {
    if (entry->second.mesh.expired()) {
      // An entry does not free its GL objects when erased, so they go first.
      Release(entry->second.buffer);
      entry = entries.erase(entry);
    } else {
      ++entry;
    }
  }
}

void MeshBuffers::Release(MeshBuffer& buffer) {
  if (buffer.vertexArray) glDeleteVertexArrays(1, &buffer.vertexArray);
  if (buffer.vertices) glDeleteBuffers(1, &buffer.vertices);
  if (buffer.indices) glDeleteBuffers(1, &buffer.indices);
  // Zeroed names make a second call do nothing.
  buffer = {};
}

}  // namespace toyshelf::gpu
