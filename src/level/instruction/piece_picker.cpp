/*
 * Builds rays from the director's camera, casts them against chosen layers and resolves a hit to
 * its piece. Without that camera the casts return nothing, just as on a miss, so callers handle
 * both cases alike. PushAway works apart from the rays, on a sphere around a given point.
 */
#include "level/instruction/piece_picker.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/model/object_part.h"
#include "services/exit_view.h"

namespace toyshelf {

std::optional<Ray> PiecePicker::PointerRay() {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(Input::PointerPosition());
}

std::optional<Ray> PiecePicker::ViewportRay(Vec2 viewportPoint) {
  const Ref<Camera> camera = CameraController::Camera();
  if (!camera) return std::nullopt;
  return camera->ViewportPointToRay(viewportPoint);
}

std::optional<Hit> PiecePicker::Raycast(LayerMask layers) {
  const std::optional<Ray> ray = PointerRay();
  if (!ray) return std::nullopt;
  return Physics::Raycast(*ray, kRayLength, layers);
}

std::optional<Hit> PiecePicker::SphereCast(float radius, LayerMask layers) {
  const std::optional<Ray> ray = PointerRay();
  if (!ray) return std::nullopt;
  return Physics::SphereCast(*ray, radius, kRayLength, layers);
}

std::optional<Hit> PiecePicker::Pick(float radius, LayerMask layers) {
  // The tolerance is for a finger that lands beside a piece: a sphere swept towards the table
  // meets any tall piece in front before the one under the finger, so what the thin ray hits
  // comes first.
  if (std::optional<Hit> hit = Raycast(layers)) return hit;
  return SphereCast(radius, layers);
}

// The piece is looked up on the rigidbody's object, not the collider's, because a collider may sit
// on a child of the body.
Ref<ObjectPart> PiecePicker::PartOf(const std::optional<Hit>& hit) {
  if (!hit || !hit->collider) return {};
  const Ref<Rigidbody> body = hit->collider->AttachedRigidbody();
  return body ? body->object->Get<ObjectPart>() : Ref<ObjectPart>();
}

void PiecePicker::PushAway(Vec3 point, float radius, LayerMask layers, float forceMagnitude,
                           float yForce) {
  const std::vector<Ref<Collider>> found = Physics::OverlapSphere(point, radius, layers);
  size_t pushed = 0;
  for (const Ref<Collider>& collider : found) {
    // The limit counts colliders found, and one without a body uses up a place too.
    if (pushed == kPushCount) break;
    ++pushed;
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    if (!body) continue;
    Vec3 away = body->object->Position() - point;
    // Height is dropped before normalising, so the sideways push has full strength however high
    // the piece lies. An offset of (3, 1, 4) has length 5 and gives (0.6, 0, 0.8); a magnitude of
    // 10 then pushes with 6 and 8.
    away.y = 0;
    const float length = glm::length(away);
    // A piece straight above the point has no sideways direction; zero avoids a division by zero
    // and leaves only the upward force.
    away = length > 1e-6f ? away / length : Vec3(0);
    body->SetVelocity(Vec3(0));
    body->AddForce({away.x * forceMagnitude, yForce, away.z * forceMagnitude});
  }
}

bool PiecePicker::IsInputIgnored() { return *ExitView::IsShowing; }

}  // namespace toyshelf
