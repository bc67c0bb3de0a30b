#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Camera;

/// Keeps the table's working area in view on every shape of screen. The camera on its object
/// shows `fieldOfView` degrees from top to bottom on a screen of `referenceAspect` (height over
/// width); a taller screen widens the view so that the width stays, and a squarer one keeps the
/// height, showing more of the room on either side.
class ViewFit final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The vertical field of view, in degrees, for a screen of `aspect` height over width.
  float FieldOfViewFor(float aspect) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Fit();

  float fieldOfView = 46;
  float referenceAspect = 16.0f / 9;
  Ref<Camera> camera;
  Vec2 fittedSize;
};

}  // namespace toyshelf
