// Simple stand-ins for the parts of the screen, the renderer and physics that the UI's tests touch,
// for as long as the engine has none of its own. Delete each one as the real one arrives.

#include <cmath>

#include "engine/host/device.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace toyshelf {

// Most UI tests use this size as their reference resolution, which keeps canvas units equal to
// pixels. The text tests use half of it and so draw at twice the size.
Vec2 Screen::Size() { return {540, 960}; }
Rect Screen::SafeArea() { return {{0, 40}, {540, 920}}; }

// Callers pass four bytes to a pixel, width * height * 4 in total; the length is not checked here.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
  auto texture = std::make_shared<Texture>();
  texture->size = Vec2(width, height);
  texture->pixels = std::move(pixels);
  return texture;
}
std::shared_ptr<Texture> Texture::FromFile(std::string_view) { return nullptr; }
std::shared_ptr<Texture> Texture::FromData(const Data&) { return nullptr; }
Vec2 Texture::Size() const { return size; }
const std::vector<uint8_t>& Texture::Pixels() const { return pixels; }
void Texture::SetPixels(std::vector<uint8_t> newPixels) {
  pixels = std::move(newPixels);
  // Holders of the texture compare this number to learn that its pixels changed, since the object
  // itself stays the same.
  ++version;
}

void Material::Describe(Fields&) {}

Mesh::Mesh(std::vector<Geometry> subMeshes, std::vector<Geometry> plain)
    : subMeshes(std::move(subMeshes)), plain(std::move(plain)) {}
void Mesh::Replace(std::vector<Geometry> newSubMeshes) {
  subMeshes = std::move(newSubMeshes);
  ++version;
}

void Camera::Describe(Fields& fields) { fields("isMain", isMain)("fieldOfView", fieldOfView); }
REGISTER_COMPONENT(Camera);
void Camera::OnEnable() {}
void Camera::OnDisable() {}

// With several main cameras the first one found that is running wins; with none the reference is
// empty.
Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
    if (camera->isMain && camera->IsRunning()) return camera;
  }
  return {};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 screen = Screen::Size();
  // Height of the view at distance 1, from the vertical field of view in degrees. The middle of
  // the screen gives a fraction of zero and so a ray straight along the camera's z.
  const float height = 2 * std::tan(glm::radians(fieldOfView) / 2);
  const Vec2 fraction = point / screen - Vec2(0.5f);
  const Vec3 local(fraction.x * height * screen.x / screen.y, fraction.y * height, 1);
  return {object->Position(), Normalized(object->Rotation() * local)};
}

void Collider::Describe(Fields&) {}
void BoxCollider::Describe(Fields& fields) { fields("center", center)("size", size); }
REGISTER_COMPONENT(BoxCollider);

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<Hit> nearest;
  for (const Ref<BoxCollider>& box : Scenes::FindAll<BoxCollider>()) {
    if (!box->IsRunning() || !layers.Has(box->object->layer)) continue;
    // In the box's own space its faces line up with the axes, however the object is turned or
    // scaled.
    const Mat4 toLocal = glm::inverse(box->object->Matrix());
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 low = box->center - box->size / 2.0f;
    const Vec3 high = box->center + box->size / 2.0f;
    // Starting at zero makes a ray from inside the box hit at once and rules out boxes behind it,
    // whose exit is negative.
    float enter = 0;
    float leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
      // A ray parallel to a pair of faces would divide by nearly zero. It misses if it starts
      // outside them; otherwise this axis sets no limit.
      if (std::abs(direction[axis]) < 1e-9f) {
        if (origin[axis] < low[axis] || origin[axis] > high[axis]) enter = 1e30f;
        continue;
      }
      float t0 = (low[axis] - origin[axis]) / direction[axis];
      float t1 = (high[axis] - origin[axis]) / direction[axis];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
    }
    // The ray must be within all three pairs of faces at once. From z = -10 straight at a box of
    // size 2 it enters at 9 and leaves at 11, so it hits.
    if (enter > leave) continue;
    // Measured in the world, because lengths in the box's space change with its scale.
    const float distance =
        glm::length(box->object->ToWorld(origin + direction * enter) - ray.origin);
    if (distance > maxDistance || (nearest && nearest->distance <= distance)) continue;
    nearest = Hit{box, ray.At(distance), -ray.direction, distance};
  }
  return nearest;
}

}  // namespace toyshelf
