#include "mechanics/stickers/sticker_rays.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"

namespace toyshelf {

std::optional<Hit> CastUnderPointer(LayerMask layers) {
  // A developer desk has no camera director, only its main camera.
  Ref<Camera> camera = CameraController::Camera();
  if (!camera) camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), 100, layers);
}

}  // namespace toyshelf
