/*
 * Adjusts the canvas or the cameras once, at creation, from the screen's height over its width. A
 * later change of screen shape is not followed.
 */
#include "ui/components/screen_scalers.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace toyshelf {

REGISTER_COMPONENT(TabletCanvasScaler);
REGISTER_COMPONENT(CameraScaler);
REGISTER_COMPONENT(CameraScaler2);

float ScreenAspect() {
  const Vec2 size = Screen::Size();
  // A screen without a width counts as 16:9, which leaves all three scalers without effect.
  return size.x > 0 ? size.y / size.x : TabletCanvasScaler::NORMAL_RESOLUTION;
}

void TabletCanvasScaler::OnCreate() {
  // The limit is about 1.48: a 4:3 tablet at 1.33 passes it, while a 16:10 one at 1.6 is treated
  // as a phone.
  if (ScreenAspect() >= NORMAL_RESOLUTION - ACCURACY) return;
  if (const Ref<Canvas> canvas = object->Get<Canvas>())
    canvas->SetReferenceResolution(TABLET_RESOLUTION);
  *isTablet = true;
}

void CameraScaler::OnCreate() {
  // A 20:9 screen gives 2.22 / 1.78 = 1.25, so a view of 60 degrees becomes 75.
  const float factor = ScreenAspect() / NORMAL_RESOLUTION;
  for (const Ref<Camera>& camera : mainCameras) {
    if (camera) camera->fieldOfView *= factor;
  }
}

void CameraScaler2::OnCreate() {
  if (ScreenAspect() <= NORMAL_RESOLUTION + ACCURACY) return;
  if (const Ref<Camera> camera = Camera::Main()) camera->fieldOfView = narrowFieldOfView;
  *isNarrowFieldOfView = true;
}

}  // namespace toyshelf
