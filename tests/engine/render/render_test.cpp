/*
 * Opens the graphics once for a whole suite and closes them after its last test, while each test
 * spawns its own desk, sun and camera. Draw renders and reads back a frame, in which Sees and At
 * then look up colours.
 */
#include "render_test.h"

#include <filesystem>

#include "engine/render/camera.h"

namespace toyshelf {

void RenderTest::SetUpTestSuite() { Graphics::Open({540, 960}, false, "Render tests"); }

void RenderTest::TearDownTestSuite() { Graphics::Close(); }

Ref<Camera> RenderTest::SpawnDesk(const std::string& light, const std::string& cameraPose) {
  desk = Spawn(R"(
name: Desk
position: [0, -0.5, 0]
MeshRenderer:
  mesh: {shape: box, size: [40, 1, 40], bevel: 0.02}
  material: {color: "#d9a46a", gloss: 0.3}
  castsShadows: false
)");
  // Both strings are spliced in as top-level lines of the object's text, so they must not be
  // indented.
  Spawn("name: Sun\n" + light);
  return Spawn("name: Eye\n" + cameraPose + "\nCamera: {isMain: true, background: \"#b8c8d8\"}")
      ->Get<Camera>();
}

Picture RenderTest::Draw(const std::string& name) {
  Graphics::DrawFrame();
  Picture picture = Graphics::ReadPixels();
  const std::filesystem::path folder = AssetFiles::ProgramFolder() / "test-pictures" / "render";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(picture.SavePng(folder / (name + ".png")));
  return picture;
}

Color RenderTest::At(const Picture& picture, Vec2 point) {
  const int x = std::clamp(static_cast<int>(point.x), 0, picture.width - 1);
  // Rows are stored from the top: at height 960, y = 0 gives row 959, and y = 960 gives -1,
  // clamped to 0.
  const int y = std::clamp(picture.height - 1 - static_cast<int>(point.y), 0, picture.height - 1);
  const uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color RenderTest::Sees(const Picture& picture, const Camera& camera, Vec3 world) {
  // Depth is dropped, so a hidden point gives the colour of whatever covers it, and one outside
  // the picture gives an edge pixel.
  return At(picture, Vec2(camera.WorldToScreenPoint(world)));
}

}  // namespace toyshelf
