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
    Geometry detailed = BoxGeometry(size, 0.025f);
    for (int x = 0; x < w; ++x) {
      for (int z = 0; z < d; ++z) {
        const Vec3 at((x + 0.5f) * kStud - size.x / 2, size.y / 2 + 0.04f,
                      (z + 0.5f) * kStud - size.z / 2);
        detailed.Append(CylinderGeometry(0.12f, 0.08f, 12, 0.02f), Compose(at));
      }
    }
    return std::make_shared<Mesh>(std::vector{std::move(detailed)}, std::vector{BoxGeometry(size)});
  }

  static std::shared_ptr<Texture> WoodGrain() {
    constexpr int kSize = 256;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Planks along y, each with wavy grain and a dark seam.
        const float grain = 0.5f + 0.5f * std::sin(x * 0.35f + 2.5f * std::sin(y * 0.045f));
        const bool isSeam = x % 64 < 2;
        const float shade = isSeam ? 0.7f : 0.9f + 0.1f * grain;
        for (const float channel : {shade, shade * 0.97f, shade * 0.93f}) {
          pixels.push_back(static_cast<uint8_t>(channel * 255));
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
