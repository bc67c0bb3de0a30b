#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace toyshelf {
namespace {

class LightingTest : public RenderTest {};

TEST_F(LightingTest, TheSunLightsOneSideAndShadowsTheDesk) {
  // The sun shines down towards -x and +z, so the box's -z face is lit and its -x face is not.
  const Ref<Camera> camera =
      SpawnDesk("angles: [45, -60, 0]\nLight: {}", "position: [-7, 7, -9]\nangles: [30, 38, 0]");
  Spawn(R"(
name: Block
position: [0, 1, 0]
MeshRenderer:
  mesh: {shape: box, size: 2, bevel: 0.08}
  material: {color: "#e0e0e0"}
)");
  const Picture picture = Draw("sun_and_shadow");
  const float lit = Brightness(Sees(picture, *camera, {0, 1, -1}));
  const float shaded = Brightness(Sees(picture, *camera, {-1, 1, 0.2f}));
  EXPECT_GT(lit, shaded + 0.15f);
  // The shadow of the top falls about (-1.7, 0, 1) from the box; far off, the desk is in the sun.
  const float shadow = Brightness(Sees(picture, *camera, {-1.9f, 0, 1.3f}));
  const float desk = Brightness(Sees(picture, *camera, {-3.5f, 0, -3}));
  EXPECT_GT(desk, shadow + 0.12f);
  // White still reads as white in the sun and grey in the shade, not as one flat white.
  EXPECT_LT(lit, 0.98f);
  EXPECT_GT(shaded, 0.35f);
}

TEST_F(LightingTest, GlassLetsWhatIsBehindItThrough) {
  const Ref<Camera> camera = SpawnDesk();
  Spawn(R"(
name: Wall
position: [0, 2, 3]
MeshRenderer:
  mesh: {shape: box, size: [6, 4, 0.5]}
  material: {color: "#d02020"}
)");
  const Ref<SceneObject> pane = Spawn(R"(
name: Pane
position: [0, 1.5, 0]
MeshRenderer:
  mesh: {shape: box, size: [3, 3, 0.2], bevel: 0.05}
  material: {shading: Glass, color: "#c0e0ff40", gloss: 0.9}
)");
  // Seen through its top, the pane stands before the wall.
  const Vec3 middle(0, 2.7f, -0.1f);
  const Color through = Sees(Draw("glass"), *camera, middle);
  EXPECT_GT(through.r, through.g + 0.2f) << "the red wall shows through";
  pane->Get<MeshRenderer>()->OwnMaterial().shading = Shading::Lit;
  pane->Get<MeshRenderer>()->OwnMaterial().color = Color{0.75f, 0.88f, 1, 1};
  const Color solid = Sees(Draw("glass_made_solid"), *camera, middle);
  EXPECT_GT(solid.b, solid.r) << "a lit pane of the same colour hides it";
}

TEST_F(LightingTest, UnlitAndAdditiveIgnoreTheSun) {
  const Ref<Camera> camera = SpawnDesk("angles: [90, 0, 0]\nLight: {intensity: 0}");
  Spawn(R"(
name: Sign
position: [-1.5, 1, 0]
MeshRenderer:
  mesh: {shape: box, size: 2}
  material: {shading: Unlit, color: "#20c040"}
)");
  Spawn(R"(
name: Glow
position: [1.5, 1, 0]
MeshRenderer:
  mesh: {shape: box, size: 2}
  material: {shading: Additive, color: "#0000ff"}
)");
  const Picture picture = Draw("unlit_and_additive");
  const Color sign = Sees(picture, *camera, {-1.5f, 1, -1});
  EXPECT_NEAR(sign.g, 0xc0 / 255.0f, 0.03f);
  EXPECT_NEAR(sign.r, 0x20 / 255.0f, 0.03f);
  // Blue adds to the desk behind it: its red stays.
  const Color glow = Sees(picture, *camera, {1.5f, 1, -1});
  const Color desk = Sees(picture, *camera, {1.5f, 0, -2.5f});
  EXPECT_GT(glow.b, 0.9f);
  EXPECT_GT(glow.r, 0.1f);
  EXPECT_LT(desk.b, glow.b - 0.3f);
}

}  // namespace
}  // namespace toyshelf
