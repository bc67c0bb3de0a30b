/*
 * Sets the camera's vertical field of view from the screen's shape, once at creation and again
 * when the screen size differs from the last one fitted.
 */
#include "level/camera/view_fit.h"

#include <cmath>

#include "engine/host/device.h"
#include "engine/render/camera.h"

namespace toyshelf {

REGISTER_COMPONENT(ViewFit);

void ViewFit::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView)("referenceAspect", referenceAspect);
}

float ViewFit::FieldOfViewFor(float aspect) const {
  if (aspect <= referenceAspect) return fieldOfView;
  // Scales the tangent, not the angle: 46 degrees at 16:9 becomes about 51 at an aspect of 2.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * aspect / referenceAspect;
  return glm::degrees(2 * std::atan(halfHeight));
}

void ViewFit::OnCreate() {
  camera = object->Get<Camera>();
  Fit();
}

// The window may be resized at any time.
void ViewFit::OnUpdate() {
  if (Screen::Size() != fittedSize) Fit();
}

void ViewFit::Fit() {
  fittedSize = Screen::Size();
  // A zero width would divide by zero.
  if (camera && fittedSize.x > 0) camera->fieldOfView = FieldOfViewFor(fittedSize.y / fittedSize.x);
}

}  // namespace toyshelf
