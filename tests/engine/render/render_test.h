#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/graphics.h"
#include "support/app_test.h"

namespace toyshelf {

class Camera;

/// A test that draws through the software renderer into memory, at the game's size, and keeps
/// each picture under the build folder in `test-pictures/render` to be looked at.
class RenderTest : public AppTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  /// A desk of warm wood, its top at y = 0, with a sun and a camera that looks down at it.
  Ref<Camera> SpawnDesk(const std::string& light = "angles: [50, -40, 0]\nLight: {}",
                        const std::string& cameraPose =
                            "position: [0, 9, -11]\n"
                            "angles: [38, 0, 0]");
  /// Draws a frame, keeps it as NAME.png and returns it.
  Picture Draw(const std::string& name);
  /// The pixel at a screen point, counted from the bottom left.
  static Color At(const Picture& picture, Vec2 point);
  /// The pixel where the camera sees a point of the world.
  static Color Sees(const Picture& picture, const Camera& camera, Vec3 world);
  static float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

  Ref<SceneObject> desk;
};

}  // namespace toyshelf
