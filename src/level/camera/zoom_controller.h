#pragma once

#include "engine/scene/component.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

class Camera;

/// While enabled, pans the director's camera with one finger and zooms and turns it with two,
/// keeping it within a cylinder about a plane in front of it. Distances are world units.
class ZoomController final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 CurrentPlanePosition() const { return currentPlanePosition; }
  /// Centres the camera's plane of movement on `value`, facing along the camera.
  void SetCurrentPlanePosition(Vec3 value);
  /// Turns the plane's centre about `point` by `delta` degrees about z (`isZRotation`) or x.
  void RotateCameraMovementPlane(Vec3 point, float delta, bool isZRotation);

  /// Raised by each step of a pinch.
  static inline Event<> OnZoom;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void TakeCamera();
  void Pan();
  void Pinch();
  void Clamp();

  bool IsCameraRotatable = false;
  /// The bounds of one frame's zoom factor.
  MinMaxValue minMaxZoomSpeed{0.9f, 1.1f};
  int minimalTouchCountForTranslate = 1;
  int minimalTouchCountForZoom = 2;
  float maxZoomInDistanceFromPlane = 1;
  float maxZoomOutDistanceFromPlane = 1;
  float movementCircleOnPlaneRadius = 1;

  Plane raycastPlane;
  Plane cameraMovementPlane;
  Ref<Camera> currentCamera;
  Vec3 currentPlanePosition;
};

}  // namespace toyshelf
