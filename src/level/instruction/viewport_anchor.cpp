#include "level/instruction/viewport_anchor.h"

#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(ViewportAnchor);

void ViewportAnchor::Describe(Fields& fields) {
  fields("viewportPoint", viewportPoint)("distance", distance);
}

void ViewportAnchor::Place() {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return;
  const Ray ray = camera->ViewportPointToRay(viewportPoint);
  // Along the view axis, so that the point keeps its depth at the edges of the screen.
  const Vec3 forward = camera->object->Forward();
  object->SetPosition(ray.At(distance / glm::dot(ray.direction, forward)));
  object->SetRotation(camera->object->Rotation());
}

}  // namespace toyshelf
