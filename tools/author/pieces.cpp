/*
 * Measures and describes the pieces of a chunk so that they can be compared with each other.
 * Pieces gathers the parts once, on construction; Box then brings each body into the chunk's
 * space, where Overlap and Touch can compare any two, and Look turns mesh and materials into a
 * string that can be compared for equality. The free functions probe the mesh shapes for the
 * catalogue's own and measure what is drawn under an object.
 */
#include "author/pieces.h"

#include <charconv>

#include <fmt/format.h>

#include "author/check.h"
#include "bricks/dimensions.h"
#include "bricks/model_file.h"
#include "engine/assets/asset_files.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf::author {
namespace {

/// Neighbours keep a gap of a few hundredths; anything closer than this counts as touching.
constexpr float kSlack = 0.035f;

// "12_roof" gives 12, while "roof" and "12" both give 0. Reading `end` is valid even at the end of
// the name, since a std::string closes with a null character.
int LeadingNumber(const std::string& name) {
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  return error == std::errc() && end != name.data() && *end == '_' ? number : 0;
}

// Positive is the length shared along the axis, negative is the gap: 0..2 and 1.5..3 give 0.5,
// 0..1 and 1.2..2 give -0.2.
float Shared(const Bounds& a, const Bounds& b, int axis) {
  return std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]);
}

}  // namespace

Pieces::Pieces(Chunk& chunk, const std::string& file) : chunk(chunk) {
  all = chunk.object->GetAllInChildren<ObjectPart>(Inactive::Include);
  if (!file.ends_with(".model")) return;
  const std::optional<std::string> text = AssetFiles::Read(file);
  if (!text) return;
  const ModelFile model = ModelFile::Parse(*text, file);
  // Keys start at 1, so the 0 that LeadingNumber gives for an unnumbered name matches no entry and
  // LineOf falls back to searching the document.
  for (size_t i = 0; i < model.pieces.size(); ++i) lines[int(i) + 1] = model.pieces[i].line;
}

std::vector<Ref<ObjectPart>> Pieces::BuildOrder() const {
  std::vector<Ref<ObjectPart>> order;
  for (const DetailInfo& info : chunk.details) {
    if (!info.detail) continue;
    for (const Ref<ObjectPart>& part : info.detail->parts) {
      if (part) order.push_back(part);
    }
  }
  return order;
}

Bounds Pieces::Box(const ObjectPart& part) const {
  Bounds local;
  // A box collider wins over the mesh and is taken as it is; the stud height comes off only when
  // the mesh is measured.
  if (const Ref<BoxCollider> box = part.object->Get<BoxCollider>()) {
    local.Add(box->center - box->size / 2.0f);
    local.Add(box->center + box->size / 2.0f);
  } else if (part.meshRenderer && part.meshRenderer->mesh) {
    local = part.meshRenderer->mesh->LocalBounds();
    // The studs on top go into the piece above.
    local.max.y = std::max(local.min.y, local.max.y - kStudHeight);
  }
  // Goes from the part through the world into the chunk, so where the chunk itself stands makes no
  // difference.
  return local.Transformed(glm::inverse(chunk.object->Matrix()) * part.object->Matrix());
}

int Pieces::LineOf(const ObjectPart& part, const Data* document) const {
  const auto found = lines.find(LeadingNumber(part.object->name));
  return found != lines.end() ? found->second : author::LineOf(document, "name", part.object->name);
}

std::string Pieces::Look(const ObjectPart& part) {
  const Ref<MeshRenderer> renderer =
      part.meshRenderer ? part.meshRenderer : part.object->Get<MeshRenderer>();
  if (!renderer) return "nothing";
  // A piece turned a quarter is the same piece: its mesh, measured, is the same but for x and z.
  std::string look = "no mesh";
  if (const std::shared_ptr<Mesh>& mesh = renderer->mesh) {
    const Vec3 size = mesh->LocalBounds().Size();
    // The smaller of x and z comes first, so 4 by 2 and 2 by 4, both 1.2 high, read "2.00 4.00
    // 1.20". The triangle counts that follow part shapes of equal size.
    look = fmt::format("{:.2f} {:.2f} {:.2f}", std::min(size.x, size.z), std::max(size.x, size.z),
                       size.y);
    for (const Geometry& geometry : mesh->SubMeshes())
      look += fmt::format(" {}", geometry.TriangleCount());
  }
  const int slots = renderer->mesh ? int(renderer->mesh->SubMeshes().size()) : 1;
  for (int slot = 0; slot < slots; ++slot) {
    const std::shared_ptr<Material>& material = renderer->SlotMaterial(slot);
    if (!material) continue;
    const Color c = material->color;
    look += fmt::format(" {:.3f},{:.3f},{:.3f},{:.3f}/{}", c.r, c.g, c.b, c.a,
                        static_cast<int>(material->shading));
  }
  return look;
}

bool Pieces::Overlap(const Bounds& a, const Bounds& b) {
  for (int axis = 0; axis < 3; ++axis) {
    if (Shared(a, b, axis) <= kSlack) return false;
  }
  return true;
}

// No axis may have a gap wider than the slack, and two must share more than it. A piece on another
// shares x and z and meets at y, which counts 2; two that meet only along an edge count 1. Bodies
// that overlap count 3 and touch as well.
bool Pieces::Touch(const Bounds& a, const Bounds& b) {
  int faces = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float shared = Shared(a, b, axis);
    if (shared < -kSlack) return false;
    faces += shared > kSlack ? 1 : 0;
  }
  return faces >= 2;
}

std::vector<std::string> CatalogueShapes() {
  std::vector<std::string> shapes;
  for (const std::string& name : Mesh::ShapeNames()) {
    // The catalogue's shapes read a piece's fields; the engine's own refuse them.
    try {
      // The mesh is dropped at once; what matters is whether building it throws.
      Mesh::FromData(Data::FromYaml("{shape: " + name + ", hollow: true}", "catalogue"));
      shapes.push_back(name);
    } catch (const AssetError&) {
    }
  }
  return shapes;
}

Bounds DrawnBounds(SceneObject& root, bool withInactive) {
  Bounds bounds;
  // Undoes the root's own placement, so moving the root does not change the result.
  const Mat4 toRoot = glm::inverse(root.Matrix());
  for (const Ref<MeshRenderer>& renderer :
       root.GetAllInChildren<MeshRenderer>(withInactive ? Inactive::Include : Inactive::Skip)) {
    if (!renderer->mesh) continue;
    bounds.Add(renderer->mesh->LocalBounds().Transformed(toRoot * renderer->object->Matrix()));
  }
  return bounds;
}

}  // namespace toyshelf::author
