#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Holds its object at a point of the screen, a set distance in front of the camera director's
/// camera, whatever the screen's shape and wherever the camera goes. The mechanics stand the
/// picture of the needed piece on it.
class ViewportAnchor final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Puts the object in place now.
  void Place();

  /// Fractions of the screen from the bottom left.
  Vec2 viewportPoint{0.5f};
  /// World units in front of the camera.
  float distance = 3;

 private:
  void OnLateUpdate() override { Place(); }
};

}  // namespace toyshelf
