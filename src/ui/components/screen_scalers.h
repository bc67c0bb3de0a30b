#pragma once

#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Camera;

/// The shape of the screen as its height over its width; a 16:9 phone held upright is 1.78.
float ScreenAspect();

/// Gives the canvas on its object a squarer reference on a tablet, so that the UI keeps its size
/// across the wider screen.
class TabletCanvasScaler final : public Component {
 public:
  void Describe(Fields& fields) override { fields("TABLET_RESOLUTION", TABLET_RESOLUTION); }

  static bool IsTablet() { return *isTablet; }

  static constexpr float NORMAL_RESOLUTION = 1.7777778f;
  static constexpr float ACCURACY = 0.3f;
  static constexpr const char* IPAD_NAME = "iPad";

 private:
  void OnCreate() override;

  Vec2 TABLET_RESOLUTION{1440, 1660};
  static inline AppLocal<bool> isTablet{false};
};

/// Widens the cameras' view on a screen taller than 16:9 and narrows it on a squarer one, in
/// proportion to the shape.
class CameraScaler final : public Component {
 public:
  void Describe(Fields& fields) override { fields("mainCameras", mainCameras); }

  static constexpr float NORMAL_RESOLUTION = 1.7777778f;

 private:
  void OnCreate() override;

  std::vector<Ref<Camera>> mainCameras;
};

/// Gives the main camera a view of its own on a screen much taller than 16:9.
class CameraScaler2 final : public Component {
 public:
  void Describe(Fields& fields) override { fields("narrowFieldOfView", narrowFieldOfView); }

  static bool IsNarrowFieldOfView() { return *isNarrowFieldOfView; }

  static constexpr float NORMAL_RESOLUTION = 1.7777778f;
  static constexpr float ACCURACY = 0.05f;

 private:
  void OnCreate() override;

  float narrowFieldOfView = 60;  ///< Vertical, in degrees.
  static inline AppLocal<bool> isNarrowFieldOfView{false};
};

}  // namespace toyshelf
