/*
 * Builds meshes from named shapes and keeps their bounds in step with their geometry. Builders are
 * registered by name, and `FromData` looks one up and caches its result under the whole
 * description.
 */
#include "engine/render/mesh.h"

#include <map>
#include <utility>

#include "engine/assets/fields.h"

namespace toyshelf {
namespace {

// Made on first use, so shapes can be added from static initialisers in other files.
std::map<std::string, Mesh::ShapeBuilder, std::less<>>& Builders() {
  static std::map<std::string, Mesh::ShapeBuilder, std::less<>> builders;
  return builders;
}

Bounds Measure(const std::vector<Geometry>& subMeshes) {
  Bounds bounds;
  for (const Geometry& geometry : subMeshes) bounds.Add(geometry.Measure());
  return bounds;
}

}  // namespace

// Adding a name again replaces its builder.
bool Mesh::AddShape(std::string name, ShapeBuilder builder) {
  Builders()[std::move(name)] = std::move(builder);
  return true;
}

bool Mesh::HasShape(std::string_view name) { return Builders().contains(name); }

std::vector<std::string> Mesh::ShapeNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

std::shared_ptr<Mesh> Mesh::FromData(const Data& data) {
  const Data* shape = data.Find("shape");
  if (!shape) data.Fail("a mesh needs a `shape`");
  const auto builder = Builders().find(shape->Text());
  if (builder == Builders().end()) shape->Fail("there is no shape named " + shape->text);
  // Renderers that spell out the same shape share one mesh, and so one buffer on the GPU.
  return Assets::Cached<Mesh>("shape " + data.ToJson(), [&] { return builder->second(data); });
}

// Measures the member, as the parameter of that name has been moved from; `subMeshes` must stay
// declared before `bounds`.
Mesh::Mesh(std::vector<Geometry> subMeshes, std::vector<Geometry> plain,
           std::vector<Geometry> standing)
    : subMeshes(std::move(subMeshes)),
      plain(std::move(plain)),
      standing(std::move(standing)),
      bounds(Measure(this->subMeshes)) {}

void Mesh::Replace(std::vector<Geometry> newSubMeshes) {
  subMeshes = std::move(newSubMeshes);
  // The stand-ins no longer match what they stood for.
  plain.clear();
  standing.clear();
  bounds = Measure(subMeshes);
  // Lets a holder of an older copy see that the geometry changed.
  ++version;
}

}  // namespace toyshelf
