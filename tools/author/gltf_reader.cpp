/*
 * Reads a glTF file with tinygltf and measures each child of its root as a box and a colour.
 * `ReadGltf` picks the nodes that become parts, then `Measure` walks down from each, multiplying
 * node matrices on the way, and adds each mesh position to the bounds of the part. A node, mesh,
 * accessor or buffer index outside the file's lists ends the read with an exception that names the
 * file. The parts must not move in memory during the walk, because `Measure` remembers by address
 * which ones have their colour.
 */
#include "author/gltf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace toyshelf::author {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
  throw std::runtime_error(file.string() + ": " + why);
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
  // A node has either a whole matrix or separate parts. glTF writes the matrix column by column,
  // as glm stores it, so the numbers are copied in order.
  if (node.matrix.size() == 16) {
    Mat4 matrix;
    for (int i = 0; i < 16; ++i) glm::value_ptr(matrix)[i] = float(node.matrix[i]);
    return matrix;
  }
  Vec3 position;
  Quat rotation;
  Vec3 scale(1);
  if (node.translation.size() == 3) {
    position = {node.translation[0], node.translation[1], node.translation[2]};
  }
  if (node.rotation.size() == 4) {
    // glTF puts w last and `Quat` takes it first: 0, 0, 0, 1 in the file becomes `Quat(1, 0, 0,
    // 0)`, no turn.
    rotation = Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]),
                    float(node.rotation[2]));
  }
  if (node.scale.size() == 3) scale = {node.scale[0], node.scale[1], node.scale[2]};
  return Compose(position, rotation, scale);
}

// The sRGB curve, with a straight piece near black: 0.5 linear gives about 0.735. Values outside 0
// to 1 are clamped first.
float ToPicture(double linear) {
  const float value = float(std::clamp(linear, 0.0, 1.0));
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

class Measure {
 public:
  Measure(const tinygltf::Model& model, const std::filesystem::path& file)
      : model(model), file(file) {}

  void Node(int index, const Mat4& parent, GltfPart& part, int depth = 0) {
    // The depth limit ends the walk when a broken file makes a node its own descendant, which
    // would otherwise recurse without end.
    if (index < 0 || index >= int(model.nodes.size()) || depth > 64)
      Fail(file, "a node is missing");
    const tinygltf::Node& node = model.nodes[size_t(index)];
    const Mat4 matrix = parent * LocalMatrix(node);
    if (node.mesh >= 0) Mesh(node.mesh, matrix, part);
    for (const int child : node.children) Node(child, matrix, part, depth + 1);
  }

 private:
  void Mesh(int index, const Mat4& matrix, GltfPart& part) {
    if (index >= int(model.meshes.size())) Fail(file, "a node names a mesh that is missing");
    for (const tinygltf::Primitive& primitive : model.meshes[size_t(index)].primitives) {
      const auto position = primitive.attributes.find("POSITION");
      // A primitive without positions gives neither room nor colour.
      if (position == primitive.attributes.end()) continue;
      Points(position->second, matrix, part.bounds);
      if (!hasColour(part) && primitive.material >= 0 &&
          primitive.material < int(model.materials.size())) {
        const auto& factor =
            model.materials[size_t(primitive.material)].pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4) {
          part.colour = {ToPicture(factor[0]), ToPicture(factor[1]), ToPicture(factor[2]),
                         float(factor[3])};
        }
        // Marked even when the factor is not four numbers; the part then stays white and later
        // materials are not asked.
        coloured.push_back(&part);
      }
    }
  }

  bool hasColour(const GltfPart& part) const {
    return std::ranges::find(coloured, &part) != coloured.end();
  }

  void Points(int index, const Mat4& matrix, Bounds& bounds) {
    if (index < 0 || index >= int(model.accessors.size())) Fail(file, "an accessor is missing");
    const tinygltf::Accessor& accessor = model.accessors[size_t(index)];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        accessor.type != TINYGLTF_TYPE_VEC3 || accessor.bufferView < 0 ||
        accessor.bufferView >= int(model.bufferViews.size())) {
      Fail(file, "positions must be three floats");
    }
    const tinygltf::BufferView& view = model.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size()))
      Fail(file, "a buffer is missing");
    const std::vector<unsigned char>& data = model.buffers[size_t(view.buffer)].data;
    // A stride of 0 means that the positions are packed tightly, 12 bytes each.
    const size_t stride = view.byteStride ? view.byteStride : 3 * sizeof(float);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last position needs its own 12 bytes, not a full stride: 3 positions 16 bytes apart end
    // at 2 * 16 + 12 = 44. The test for 0 comes first because `count - 1` is unsigned and would
    // wrap.
    if (accessor.count > 0 &&
        (start + stride * (accessor.count - 1) + 3 * sizeof(float) > data.size() ||
         start + stride * (accessor.count - 1) + 3 * sizeof(float) >
             view.byteOffset + view.byteLength)) {
      Fail(file, "positions run past the end of their buffer");
    }
    for (size_t i = 0; i < accessor.count; ++i) {
      float xyz[3];
      // Copied out, since the bytes need not be aligned for a float.
      std::memcpy(xyz, &data[start + i * stride], sizeof xyz);
      const Vec3 point = TransformPoint(matrix, {xyz[0], xyz[1], xyz[2]});
      // glTF is right-handed; the game's space is left-handed with the same up and front.
      bounds.Add({-point.x, point.y, point.z});
    }
  }

  const tinygltf::Model& model;
  const std::filesystem::path& file;
  std::vector<const GltfPart*> coloured;
};

}  // namespace

std::vector<GltfPart> ReadGltf(const std::filesystem::path& file) {
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error;
  std::string warning;
  const bool isRead = file.extension() == ".glb"
                          ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                          : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
  if (!isRead) Fail(file, error.empty() ? "not a glTF model" : error.substr(0, error.find('\n')));
  if (model.scenes.empty()) Fail(file, "the model has no scene");
  const tinygltf::Scene& scene =
      model.scenes[size_t(std::clamp(model.defaultScene, 0, int(model.scenes.size()) - 1))];
  std::vector<int> tops = scene.nodes;
  Mat4 base(1);
  // A lone root only groups the parts, so its children take its place and its matrix goes into
  // `base`. A lone node without children stays a part itself.
  if (tops.size() == 1 && tops[0] >= 0 && tops[0] < int(model.nodes.size()) &&
      !model.nodes[size_t(tops[0])].children.empty()) {
    base = LocalMatrix(model.nodes[size_t(tops[0])]);
    tops = model.nodes[size_t(tops[0])].children;
  }
  std::vector<GltfPart> parts;
  // Room for all of them up front, so that adding a part never reallocates and moves the others.
  parts.reserve(tops.size());
  Measure measure(model, file);
  for (const int index : tops) {
    GltfPart& part = parts.emplace_back();
    // The index is tested here as well, because `Node` checks it only afterwards.
    if (index >= 0 && index < int(model.nodes.size())) part.name = model.nodes[size_t(index)].name;
    measure.Node(index, base, part);
    // Children without any point, such as lights and cameras, are dropped, so the result can be
    // shorter than the list of children.
    if (part.bounds.IsEmpty()) parts.pop_back();
  }
  if (parts.empty()) Fail(file, "no child of the model has a mesh");
  return parts;
}

}  // namespace toyshelf::author
