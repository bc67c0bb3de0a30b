#include "engine/render/camera.h"
#include "engine/render/gpu/frustum.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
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
  // Where the sun casts the shadow of a point low on the pane's left, clear of it for the camera.
  const Vec3 sun = Light::Current()->object->Forward();
  const Vec3 onPane(-1.2f, 1.2f, 0);
  const Vec3 shadow = onPane - sun * (onPane.y / sun.y);
  const Vec3 open = shadow + Vec3(-1.5f, 0, -1);
  const Picture glass = Draw("glass");
  const Color through = Sees(glass, *camera, middle);
  EXPECT_GT(through.r, through.g + 0.2f) << "the red wall shows through";
  pane->Get<MeshRenderer>()->OwnMaterial().shading = Shading::Lit;
  pane->Get<MeshRenderer>()->OwnMaterial().color = Color{0.75f, 0.88f, 1, 1};
  const Picture solid = Draw("glass_made_solid");
  EXPECT_GT(Sees(solid, *camera, middle).b, Sees(solid, *camera, middle).r)
      << "a lit pane of the same colour hides it";
  // Glass shadows the desk, but less than a solid pane does.
  const float inSun = Brightness(Sees(solid, *camera, open));
  const float underGlass = Brightness(Sees(glass, *camera, shadow));
  const float underSolid = Brightness(Sees(solid, *camera, shadow));
  EXPECT_LT(underSolid, inSun - 0.15f);
  EXPECT_GT(underGlass, underSolid + 0.05f);
  EXPECT_LT(underGlass, inSun - 0.05f);
}

TEST_F(LightingTest, BakedOcclusionDimsOnlyTheSkyAndTheGround) {
  // Two white posts side by side, one shut in towards its foot.
  const auto post = [](bool isOccluded) {
    Geometry geometry = BoxGeometry({1, 3, 1});
    if (isOccluded) geometry.OccludeBase(3, 1);
    return std::make_shared<Mesh>(std::vector{std::move(geometry)});
  };
  const auto spawn = [&](const char* name, float x, bool isOccluded) {
    const Ref<SceneObject> object = Spawn(fmt::format("name: {}\nposition: [{}, 1.5, 0]", name, x));
    object->Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.mesh = post(isOccluded);
      auto matte = std::make_shared<Material>();
      matte->gloss = 0;
      renderer.materials = {matte};
    });
  };
  // The sun shines from the right and in front; their -x faces are in the shade.
  const Ref<Camera> camera =
      SpawnDesk("angles: [40, -60, 0]\nLight: {}", "position: [-6, 3, -9]\nangles: [10, 30, 0]");
  spawn("Open", -1, false);
  spawn("Shut", 1.5f, true);
  const Picture picture = Draw("baked_occlusion");
  const auto at = [&](float x, float y, float z) {
    return Brightness(Sees(picture, *camera, {x, y, z}));
  };
  // In the shade, near the foot, the occluded post is darker; near the top they nearly agree.
  EXPECT_LT(at(1.0f, 0.4f, 0), at(-1.5f, 0.4f, 0) - 0.08f);
  EXPECT_NEAR(at(1.0f, 2.9f, 0), at(-1.5f, 2.9f, 0), 0.03f);

  // With no sky and no ground light, only the sun lights them, and then they agree everywhere.
  Light::Current()->skyColor = kBlack;
  Light::Current()->groundColor = kBlack;
  const Picture sunOnly = Draw("baked_occlusion_in_sun_only");
  const auto lit = [&](float x, float y, float z) {
    return Brightness(Sees(sunOnly, *camera, {x, y, z}));
  };
  EXPECT_NEAR(lit(1.5f, 0.4f, -0.5f), lit(-1, 0.4f, -0.5f), 0.02f) << "the sunlit faces";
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

TEST(ShadowViewTest, KnowsWhatACasterCanShadow) {
  // The sun straight overhead; the camera sees a 60-unit cube round the origin.
  const Mat4 camera = glm::scale(Mat4(1), Vec3(1.0f / 30));
  const Bounds desk{{-10, -0.2f, -10}, {10, 0, 10}};
  const Bounds block{{-1, 0, -1}, {1, 2, 1}};
  const auto shadow = gpu::FitShadow(camera, desk, {block}, FromEuler({90, 0, 0}), 1024);
  ASSERT_TRUE(shadow);
  const struct {
    Bounds bounds;
    float margin;
    bool isReached;
    const char* what;
  } cases[] = {
      {desk, 0, true, "the desk"},
      {{{-0.5f, 0, -0.5f}, {0.5f, 0.1f, 0.5f}}, 0, true, "under the block"},
      {{{4, 0, 4}, {5, 1, 5}}, 0, false, "off to the side"},
      {{{1.2f, 0, 0}, {1.5f, 0.1f, 0.5f}}, 0, false, "just beside it"},
      {{{1.2f, 0, 0}, {1.5f, 0.1f, 0.5f}}, 0.3f, true, "just beside it, in the filter's reach"},
      {{{-0.5f, 3, -0.5f}, {0.5f, 4, 0.5f}}, 0, false, "above it, nearer the sun"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shadow->MayShadow(c.bounds, c.margin), c.isReached) << c.what;
}

}  // namespace
}  // namespace toyshelf
