/*
 * Plays the show and hide animations of a scene object and lines its camera up with the game
 * camera, by copying view and pose and then parenting to it. Hide reverses only the animations;
 * the camera goes in OnDestroy.
 */
#include "meta/packets/gold_packet_ui_helper.h"

#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(GoldPacketUiHelper);

void GoldPacketUiHelper::Describe(Fields& fields) {
  fields("showHideAnimations", showHideAnimations)("goldPacketCamera", goldPacketCamera);
}

void GoldPacketUiHelper::Show() {
  BaseAnimationExtensions::Show(showHideAnimations);
  isShown = true;
  const Ref<Camera> game = CameraController::Camera() ? CameraController::Camera() : Camera::Main();
  // Without one of the cameras the animations still play and the object still counts as shown;
  // only the alignment is skipped.
  if (!game || !goldPacketCamera) return;
  goldPacketCamera->fieldOfView = game->fieldOfView;
  goldPacketCamera->object->SetPosition(game->object->Position());
  goldPacketCamera->object->SetEulerAngles(game->object->EulerAngles());
  goldPacketCamera->object->SetParent(game->object);
}

void GoldPacketUiHelper::Hide() {
  // Cleared before the animations end, so that GoldPacketUi::OnDestroy leaves the object to the
  // callback below.
  isShown = false;
  if (showHideAnimations.empty()) return;
  BaseAnimationExtensions::Hide(showHideAnimations, false,
                                {this, [this] { toyshelf::Destroy(object); }});
}

void GoldPacketUiHelper::OnDestroy() {
  // The camera went over to the game camera, so it does not go with this object by itself.
  if (goldPacketCamera) toyshelf::Destroy(goldPacketCamera->object);
}

}  // namespace toyshelf
