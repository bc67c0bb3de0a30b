#include <chrono>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/shapes.h"
#include "render_test.h"

namespace toyshelf {
namespace {

class DrawingTest : public RenderTest {
 protected:
  // A brick of w by d studs: a bevelled block with studs on top, and the bare block as stand-in.
  static std::shared_ptr<Mesh> Brick(int w, int d) {
    constexpr float kStud = 0.4f;
    const Vec3 size(w * kStud, 0.48f, d * kStud);
    // The desk shades the foot of each brick, and the top the foot of each stud.
    Geometry detailed = BoxGeometry(size, 0.025f);
    detailed.OccludeBase(0.3f, 0.5f);
    Geometry stud = CylinderGeometry(0.12f, 0.08f, 12, 0.02f);
    stud.OccludeBase(0.06f, 0.6f);
    for (int x = 0; x < w; ++x) {
      for (int z = 0; z < d; ++z) {
        const Vec3 at((x + 0.5f) * kStud - size.x / 2, size.y / 2 + 0.04f,
                      (z + 0.5f) * kStud - size.z / 2);
        detailed.Append(stud, Compose(at));
      }
    }
    Geometry plain = BoxGeometry(size);
    plain.OccludeBase(0.3f, 0.5f);
    return std::make_shared<Mesh>(std::vector{std::move(detailed)}, std::vector{std::move(plain)});
  }

  static std::shared_ptr<Texture> WoodGrain() {
    constexpr int kSize = 256;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Planks along y, each with a faint, slowly wandering grain and a soft seam; each plank
        // a shade of its own.
        const int plank = x / 64;
        const float wander = 1.5f * std::sin(y * 0.025f + plank * 1.7f);
        const float grain = 0.5f + 0.5f * std::sin(x * 0.2f + wander + plank * 2.3f);
        const bool isSeam = x % 64 < 1;
        const float tone = 0.9f + 0.03f * static_cast<float>((plank * 5) % 3);
        const float shade = isSeam ? 0.8f : tone + 0.03f * grain;
        for (const float channel : {shade, shade * 0.97f, shade * 0.93f}) {
          pixels.push_back(static_cast<uint8_t>(Clamp01(channel) * 255));
        }
        pixels.push_back(255);
      }
    }
    return Texture::FromPixels(kSize, kSize, std::move(pixels));
  }

  /// Lays about `triangles` worth of bricks on a grained desk, in the palette of a toy box.
  void SpawnBricks(int triangles) {
    Material& wood = desk->Get<MeshRenderer>()->OwnMaterial();
    wood.texture = WoodGrain();
    wood.tiling = {6, 6};
    const Color colours[] = {*Color::FromHex("#e53935"), *Color::FromHex("#fbc02d"),
                             *Color::FromHex("#1e88e5"), *Color::FromHex("#43a047"),
                             *Color::FromHex("#f5f5f5"), *Color::FromHex("#303030"),
                             *Color::FromHex("#fb8c00")};
    const std::shared_ptr<Mesh> shapes[] = {Brick(2, 4), Brick(2, 2), Brick(1, 4), Brick(1, 2)};
    Random random(7);
    int count = 0;
    for (int i = 0; count < triangles; ++i) {
      const std::shared_ptr<Mesh>& shape = shapes[i % 4];
      const Ref<SceneObject> brick = SceneObject::Create(fmt::format("Brick{}", i));
      const float x = static_cast<float>(i % 7) * 1.3f - 3.9f + random.Float(-0.2f, 0.2f);
      const float z = static_cast<float>(i / 7) * 1.5f - 4.5f + random.Float(-0.2f, 0.2f);
      const float height = 0.24f + static_cast<float>(i % 3 == 0) * 0.48f;
      brick->SetPosition({x, height, z});
      brick->SetEulerAngles({0, random.Float(0.0f, 360.0f), 0});
      brick->Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = shape;
        auto material = std::make_shared<Material>();
        material->color = colours[i % std::size(colours)];
        material->gloss = 0.6f;
        renderer.materials = {material};
      });
      count += shape->SubMeshes()[0].TriangleCount();
    }
  }
};

TEST_F(DrawingTest, BricksOnADeskAtTheGamesSize) {
  SpawnDesk("angles: [55, -35, 0]\nLight: {color: \"#fff6e8\", intensity: 1.1}",
            "position: [0, 11, -10]\nangles: [50, 0, 0]");
  SpawnBricks(45000);
  Draw("bricks");
  std::vector<double> times;
  for (int i = 0; i < 15; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Graphics::DrawFrame();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(times);
  const FrameStats stats = Graphics::Stats();
  std::printf(
      "45,000 triangles at 540x960: %.1f ms a frame (median of 15), %d triangles and %d "
      "draw calls over all passes\n",
      times[7], stats.triangles, stats.drawCalls);
  EXPECT_GE(stats.triangles, 45000);
  // Far more than a frame should take; it catches drawing that has gone badly wrong.
  EXPECT_LT(times[7], 250);
}

}  // namespace
}  // namespace toyshelf

namespace toyshelf {
namespace {

class RenderToTest : public RenderTest {};

TEST_F(RenderToTest, ACameraDrawsIntoAPictureThatAnotherMaterialShows) {
  const Ref<Camera> eye = SpawnDesk();
  // A red block far off to the side, seen by a camera of its own that draws only when asked.
  Spawn(R"(
name: Block
position: [100, 0, 0]
MeshRenderer: {mesh: {shape: box, size: 2}, material: {color: "#e02020"}}
)");
  const Ref<Camera> lens =
      Spawn("name: Lens\nposition: [100, 0, -5]\nCamera: {background: \"#00ff00\"}")->Get<Camera>();
  lens->SetEnabled(false);
  // The screen that shows its picture stands on a layer the lens leaves out.
  const std::shared_ptr<Texture> picture = Texture::Blank(128, 128);
  const Ref<SceneObject> screen = Spawn(R"(
name: Screen
position: [0, 3, 0]
layer: 5
MeshRenderer: {mesh: {shape: quad, size: [4, 4]}, material: {shading: Unlit}}
)");
  screen->Get<MeshRenderer>()->OwnMaterial().texture = picture;
  lens->cullingMask = LayerMask{~LayerMask::Of(5).bits};

  lens->RenderTo(*picture);
  const Picture seen = Draw("render_to");
  const Color middle = Sees(seen, *eye, {0, 3, 0});
  EXPECT_GT(middle.r, 0.4f);
  EXPECT_LT(middle.g, 0.25f);
  const Color corner = Sees(seen, *eye, {1.8f, 4.8f, 0});
  EXPECT_GT(corner.g, 0.9f) << "the lens's background";
  EXPECT_LT(corner.r, 0.1f);

  // Drawn again, the picture follows what the lens sees now: the block is gone from it.
  lens->object->SetEulerAngles({0, 180, 0});
  lens->RenderTo(*picture);
  EXPECT_GT(Sees(Draw("render_to_turned_away"), *eye, {0, 3, 0}).g, 0.9f);
}

}  // namespace
}  // namespace toyshelf
