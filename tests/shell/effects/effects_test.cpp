/*
 * Plays effects from templates and follows their copies through delay, play, stop and removal. An
 * EffectGenerateInfo holds the order, and CreateAndPlayEffect turns it into a copy whose
 * EffectHandler drives the particles and the trail. Time moves only through Step and Run, so the
 * checks sit just before and just after the moments when something is due.
 */
#include <optional>
#include <string>

#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// A burst with a trail, saved as it played: it starts with particles that a spawn must clear.
constexpr const char* kEffect = R"(
name: Burst
EffectHandler: {particleSystems: [.], trailsRenderer: [Tail], destroyDelay: 2}
ParticleSystem: {isLooping: false, duration: 0.5, rate: 0, bursts: [{count: 5}], lifetime: 1}
children:
  - {name: Tail, TrailRenderer: {time: 1}}
)";

class EffectsTest : public AppTest {
 protected:
  EffectsTest() : effect(MakeTemplate(kEffect).As<EffectHandler>()) {}

  // Reads the first particle system only, which is enough for kEffect with its single one. The
  // handler must still be alive.
  static int Particles(const Ref<EffectHandler>& handler) {
    return handler->ParticleSystems().front()->ParticleCount();
  }

  // The defaults describe a one-shot with no parent, so a test names only what it changes.
  EffectGenerateInfo Order(float delay, bool isLoop = false, bool loopAll = false,
                           Ref<SceneObject> parent = {}) const {
    EffectGenerateInfo info;
    info.delay = delay;
    info.isLoop = isLoop;
    info.loopAll = loopAll;
    info.effect = effect;
    info.parent = parent;
    return info;
  }

  Template<EffectHandler> effect;
};

TEST_F(EffectsTest, ARecordWithoutATemplateMakesNothing) {
  EffectGenerateInfo info;
  // Comparing object counts shows that the failed calls left no stray object in the scene.
  const int before = Scenes::ObjectCount();
  EXPECT_FALSE(info.CreateAndPlayEffect());
  info.isLoop = true;
  EXPECT_FALSE(info.CreateAndPlayEffect(Vec3(1, 2, 3)));
  EXPECT_EQ(Scenes::ObjectCount(), before);
}

TEST_F(EffectsTest, AOneShotStartsCleanAfterItsDelayAndRemovesItself) {
  const Ref<SceneObject> parent = Spawn("{name: Parent, position: [1, 0, 0]}");
  EffectGenerateInfo info = Order(0.5f, false, false, parent);
  const Ref<EffectHandler> copy = info.CreateAndPlayEffect(Vec3(4, 5, 6));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->object->Parent(), parent);
  EXPECT_EQ(copy->object->Position(), Vec3(4, 5, 6));
  EXPECT_EQ(Particles(copy), 0);
  EXPECT_FALSE(copy->IsPlaying());

  // The delay is 0.5 s: nothing at 0.4 s, the burst of 5 at 0.6 s. The removal counts its 2 s from
  // the delayed start, so the copy is still there at 2.4 s and gone at 2.5 s.
  Run(0.4f);
  EXPECT_EQ(Particles(copy), 0);
  Run(0.2f);
  EXPECT_EQ(Particles(copy), 5);
  Run(1.8f);
  EXPECT_TRUE(copy);
  Run(0.1f);
  EXPECT_FALSE(copy);
}

TEST_F(EffectsTest, ALoopingCopyThatDoesNotLoopAllPlaysOnceAndStays) {
  EffectGenerateInfo info = Order(0, true, false);
  const Ref<EffectHandler> copy = info.CreateAndPlayEffect();
  const Ref<TrailRenderer> tail = copy->TrailsRenderer().front();
  EXPECT_TRUE(copy->IsPlaying());
  EXPECT_TRUE(tail->IsEnabled());
  // The template's isLooping is false, and isLoop without loopAll leaves it so.
  EXPECT_FALSE(copy->ParticleSystems().front()->isLooping);
  // Five seconds outlast both the particles' life of 1 s and the destroyDelay of 2 s, so the copy
  // is alive because isLoop spares it from removal.
  Run(5);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_EQ(Particles(copy), 0);

  info.loopAll = true;
  const Ref<EffectHandler> looping = info.CreateAndPlayEffect();
  Run(5);
  EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(EffectsTest, AStartStillWaitingDiesWithItsRecord) {
  // The optional lets the test end the record's life at a chosen moment, before the 1 s delay has
  // run out.
  std::optional<EffectGenerateInfo> info(Order(1));
  const Ref<EffectHandler> copy = info->CreateAndPlayEffect();
  info.reset();
  Run(1.5f);
  // The copy itself outlives the record; only its pending start is dropped.
  EXPECT_EQ(Particles(copy), 0);
}

TEST_F(EffectsTest, StopLetsParticlesLiveOutAndClearTakesThemAway) {
  const Ref<EffectHandler> handler = Instantiate(effect);
  handler->PlayLoopingEffect(true);
  // A trail gets points by moving, so the tail has to be shifted before there is anything to
  // clear.
  handler->object->Find("Tail")->Translate({0, 1, 0});
  Step(3);
  const Ref<TrailRenderer> tail = handler->TrailsRenderer().front();
  EXPECT_GT(tail->PointCount(), 0);

  handler->StopEffect();
  EXPECT_FALSE(tail->IsEnabled());
  Step();
  // Stopping switches the trail off but leaves the 5 particles to age; Clear is what removes
  // particles and trail points at once.
  EXPECT_EQ(Particles(handler), 5);
  handler->Clear();
  EXPECT_EQ(Particles(handler), 0);
  EXPECT_EQ(tail->PointCount(), 0);
  EXPECT_FALSE(handler->IsPlaying());
}

TEST_F(EffectsTest, PlayingAReadyEffectEndsItsObject) {
  const Ref<SceneObject> chest = Spawn("name: Chest");
  const Ref<EffectHandler> ready = Instantiate(effect, chest);
  ready->Clear();
  ready->SetColor(Color(1, 0, 0, 1));
  ready->PlayEffect();
  Step();
  EXPECT_EQ(Particles(ready), 5);
  // Just past the destroyDelay of 2 s. The effect's object goes, while the parent it was placed
  // under stays.
  Run(2.1f);
  EXPECT_FALSE(ready);
  EXPECT_TRUE(chest);
}

// The game's own effects play, show particles, and go in their time.
TEST_F(EffectsTest, TheShippedEffectsPlayAndEnd) {
  for (const std::string path : {"effects/sparkles", "effects/confetti", "effects/puff"}) {
    EffectGenerateInfo info;
    info.effect = Template<EffectHandler>::Load(path);
    ASSERT_TRUE(info.effect) << path;
    const Ref<EffectHandler> copy = info.CreateAndPlayEffect();
    Step(2);
    int particles = 0;
    for (const Ref<ParticleSystem>& system : copy->ParticleSystems()) {
      particles += system->ParticleCount();
      EXPECT_TRUE(system->material) << path;
    }
    EXPECT_GT(particles, 0) << path;
    // Sets an upper bound: with no delay ordered, each of these effects must be gone within about
    // 4 s.
    Run(4);
    EXPECT_FALSE(copy) << path;
  }
}

}  // namespace
}  // namespace toyshelf
