#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace toyshelf {

/// Looks along its object's z axis. Screen points are pixels from the bottom left, viewport points
/// fractions of the screen; the z of either is the distance in front of the camera.
class Camera final : public Component {
 public:
  /// The running camera marked `isMain`.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override;

  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;

  /// From the world to the camera's space, where z is the distance in front of it.
  Mat4 ViewMatrix() const;
  /// From the camera's space to clip space, for a picture `aspect` times as wide as it is high.
  Mat4 ProjectionMatrix(float aspect) const;

  /// Makes `target` a picture of what the camera sees at this moment. It need not be enabled.
  void RenderTo(Texture& target) const;

  bool isMain = false;
  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClip = 0.3f;
  float farClip = 200;
  /// Cameras draw in order of depth, each over those before it.
  int depth = 0;
  LayerMask cullingMask = LayerMask::All();
  /// With alpha 0, what was drawn before shows through.
  Color background = kClear;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace toyshelf
