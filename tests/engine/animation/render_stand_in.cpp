// The renderer is built apart from what it draws. Until it is in, these plain definitions let the
// tests of particles, trails and lines link; the renderer's own take their place once it is.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toyshelf {

[[gnu::weak]] Mesh::Mesh(std::vector<Geometry> subMeshes, std::vector<Geometry> plain)
    : subMeshes(std::move(subMeshes)), plain(std::move(plain)) {}

[[gnu::weak]] void Mesh::Replace(std::vector<Geometry> newSubMeshes) {
  subMeshes = std::move(newSubMeshes);
  ++version;
}

[[gnu::weak]] void Material::Describe(Fields& fields) { fields("color", color); }

[[gnu::weak]] Ref<Camera> Camera::Main() { return {}; }
[[gnu::weak]] void Camera::Describe(Fields&) {}
[[gnu::weak]] void Camera::OnEnable() {}
[[gnu::weak]] void Camera::OnDisable() {}

}  // namespace toyshelf
