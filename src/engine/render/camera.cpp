/*
 * Converts points and rays between screen, viewport and world from the object's pose and the
 * vertical field of view, and builds the matrices for drawing. Enabling a camera enters it in the
 * tracked list that Main searches, and disabling takes it out. The conversions use the screen's
 * aspect while ProjectionMatrix is handed one, so they agree only where the two match.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/device.h"
#include "engine/scene/tracked.h"

namespace toyshelf {
namespace {

float Aspect() {
  const Vec2 size = Screen::Size();
  // A screen without height counts as square, which avoids dividing by zero.
  return size.y > 0 ? size.x / size.y : 1;
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : Tracked<Camera>::All()) {
    // The first marked camera in the list wins if several are.
    if (camera->isMain) return camera;
  }
  return {};
}

void Camera::Describe(Fields& fields) {
  fields("isMain", isMain)("fieldOfView", fieldOfView)("nearClip", nearClip)("farClip", farClip)(
      "depth", depth)("cullingMask", cullingMask)("background", background);
}

Mat4 Camera::ViewMatrix() const {
  // Scale on the camera's object does not stretch what it sees.
  return glm::inverse(Compose(object->Position(), object->Rotation()));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const float slope = std::tan(glm::radians(fieldOfView) / 2);
  const Vec2 ndc = point * 2.0f - 1.0f;
  // At 60 degrees and aspect 2, the right edge's middle (1, 0.5) gives (1.155, 0, 1). As z is 1,
  // scaling by nearClip starts the ray on the near plane.
  const Vec3 along(ndc.x * slope * Aspect(), ndc.y * slope, 1);
  const Quat rotation = object->Rotation();
  return {object->Position() + rotation * (along * nearClip), Normalized(rotation * along)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(point / Screen::Size());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const float slope = std::tan(glm::radians(fieldOfView) / 2);
  const Vec2 ndc = Vec2(point) / Screen::Size() * 2.0f - 1.0f;
  const Vec3 local(ndc.x * slope * Aspect() * point.z, ndc.y * slope * point.z, point.z);
  return object->Position() + object->Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const float slope = std::tan(glm::radians(fieldOfView) / 2);
  const Vec3 local = glm::inverse(object->Rotation()) * (point - object->Position());
  // Keeps a point level with the camera from dividing by zero. The returned z stays unclamped,
  // negative for points behind, whose x and y come out mirrored.
  const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  return {local.x / (depth * slope * Aspect()) * 0.5f + 0.5f,
          local.y / (depth * slope) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 viewport = WorldToViewportPoint(point);
  return {Vec2(viewport) * Screen::Size(), viewport.z};
}

void Camera::OnEnable() { Tracked<Camera>::Add(this); }

void Camera::OnDisable() { Tracked<Camera>::Remove(this); }

REGISTER_COMPONENT(Camera);

}  // namespace toyshelf
