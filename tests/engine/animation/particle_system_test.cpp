/*
 * Runs particle systems spawned from YAML and checks how many particles live, when emission starts
 * and ends, and what geometry is drawn. SpawnSystem builds a system and gives it a material, and
 * Drawn fetches the geometry that the system would hand to the renderer. Counts under a steady
 * rate are allowed to be off by one, since they depend on where a frame falls, while counts from
 * bursts alone must be exact.
 */
#include "engine/animation/particle_system.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class ParticleSystemTest : public AppTest {
 protected:
  Ref<ParticleSystem> SpawnSystem(const std::string& fields) {
    const Ref<ParticleSystem> system =
        Spawn("name: Sparks\nParticleSystem: " + fields)->Get<ParticleSystem>();
    system->material = std::make_shared<Material>();
    return system;
  }

  // The reference outlives `items`, so it holds only as long as the system keeps its mesh as it
  // is. Ask again after time has run.
  static const Geometry& Drawn(const ParticleSystem& system) {
    std::vector<DrawItem> items;
    system.Gather(items);
    static const Geometry kNothing;
    return items.empty() ? kNothing : items[0].mesh->SubMeshes()[0];
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsThenDies) {
  const Ref<ParticleSystem> system = SpawnSystem(
      "{duration: 1, isLooping: false, rate: 20, lifetime: 0.5, bursts: [{time: 0, count: 7}]}");
  Run(0.25f);
  // The burst gives 7, and 20 a second for 0.25 s gives 5 more.
  EXPECT_NEAR(system->ParticleCount(), 7 + 5, 1);
  // After half a second the first ones die as fast as new ones come.
  Run(0.5f);
  // At 0.75 s the burst has died, and only what came in the last 0.5 s is left: 20 * 0.5 = 10.
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
  EXPECT_TRUE(system->IsPlaying());
  // Ends at 1.55 s. Emission stops at 1 s and the last particle lives 0.5 s more, so nothing
  // remains.
  Run(0.8f);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(Drawn(*system).TriangleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopsRepeatBurstsAndStopLetsParticlesLiveOut) {
  const Ref<ParticleSystem> system = SpawnSystem(
      "{duration: 0.5, rate: 0, lifetime: 10, maxParticles: 25, bursts: [{time: 0.1, count: 10}]}");
  Run(0.9f);
  // With a loop of 0.5 s, the bursts come at 0.1 and 0.6 s.
  EXPECT_EQ(system->ParticleCount(), 20);
  Run(0.5f);
  // The third burst, at 1.1 s, would make 30, so only 5 of its 10 are emitted.
  EXPECT_EQ(system->ParticleCount(), 25);  // No more than its most.
  system->Stop();
  EXPECT_FALSE(system->IsPlaying());
  Run(1);
  // With a lifetime of 10 s none has died yet, and Stop alone removes none.
  EXPECT_EQ(system->ParticleCount(), 25);
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayWaitsForItsDelayAndReachesChildren) {
  const Ref<SceneObject> effect = Spawn(R"(
name: Effect
ParticleSystem: {playsOnEnable: false, rate: 0, bursts: [{count: 3}], startDelay: 0.5}
children:
  - {name: Inner, ParticleSystem: {playsOnEnable: false, rate: 0, bursts: [{count: 2}]}})");
  Run(1);
  EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 0);
  effect->Get<ParticleSystem>()->Play();
  Step();
  EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 0);
  // Play on the parent started Inner too, which has no delay of its own, so only the parent still
  // waits.
  EXPECT_EQ(effect->Find("Inner")->Get<ParticleSystem>()->ParticleCount(), 2);
  Run(0.5f);
  EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndDrawAsQuadsOfTheirSizeAndColour) {
  const Ref<ParticleSystem> system = SpawnSystem(R"({
    rate: 0, bursts: [{count: 4}], startSpeed: 2, startSize: 0.5, gravity: 1, isWorldSpace: true,
    shape: {shape: Cone, angle: 0}, startColor: "#ff0000", colorOverLife: [[0, "#ffffff"], [1, "#ffffff00"]],
    lifetime: 2})");
  system->object->SetEulerAngles({-90, 0, 0});  // Aims the cone up.
  Step();
  system->object->SetPosition({5, 0, 0});  // Emitted in the world, they stay behind.
  Run(1);
  const Geometry& drawn = Drawn(*system);
  ASSERT_EQ(drawn.TriangleCount(), 8);
  const Bounds bounds = drawn.Measure();
  EXPECT_NEAR(bounds.Center().x, 0, 1e-3f);
  // Thrown up at 2 for one second, less the fall of 9.81 / 2, it ends at about -2.9.
  EXPECT_NEAR(bounds.Center().y, 2 - 9.81f / 2, 0.2f);
  // At angle 0 all four fly along one line, so the bounds are as wide as a single quad.
  EXPECT_NEAR(bounds.Size().x, 0.5f, 1e-3f);
  // The start colour is multiplied by the colour over life: red stays red, and halfway through its
  // 2 s the alpha is 0.5.
  EXPECT_NEAR(drawn.vertices[0].color.r, 1, 1e-3f);
  EXPECT_NEAR(drawn.vertices[0].color.g, 0, 1e-3f);
  EXPECT_NEAR(drawn.vertices[0].color.a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheSameParticles) {
  const auto positions = [this] {
    const Ref<ParticleSystem> system =
        SpawnSystem("{shape: {shape: Sphere, radius: 1}, startSpeed: [1, 3], rate: 30}");
    Run(0.5f);
    std::vector<Vec3> all;
    for (const Vertex& vertex : Drawn(*system).vertices) all.push_back(vertex.position);
    return all;
  };
  const std::vector<Vec3> first = positions();
  Relaunch();
  // Compared without a tolerance: random places and speeds must come out the same after a
  // relaunch.
  EXPECT_EQ(positions(), first);
  // Two empty lists would be equal as well, so this makes sure that something was drawn.
  EXPECT_FALSE(first.empty());
}

}  // namespace
}  // namespace toyshelf
