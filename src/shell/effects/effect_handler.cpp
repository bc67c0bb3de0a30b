/*
 * Drives a whole effect through two lists, one of particle systems and one of trails, passing over
 * entries that are gone when it plays, stops, clears or colours them. PlayEffect is for a copy
 * used once, since it also schedules the end of the object, while PlayLoopingEffect can be paired
 * with StopEffect and started again.
 */
#include "shell/effects/effect_handler.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"

namespace toyshelf {

REGISTER_COMPONENT(EffectHandler);

void EffectHandler::Describe(Fields& fields) {
  fields("particleSystems", particleSystems)("trailsRenderer", trailsRenderer)("destroyDelay",
                                                                               destroyDelay);
}

void EffectHandler::PlayEffect() {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Play(true);
  }
  // The time counts from the start of play, not from the last particle: with the default of 2, an
  // effect that needs 3 seconds is cut short.
  Destroy(object, destroyDelay);
}

void EffectHandler::PlayLoopingEffect(bool isNeedLoop) {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (!system) continue;
    system->Play(true);
    // A child that Play(true) started but that is not in the list keeps its own loop setting.
    system->isLooping = isNeedLoop;
  }
  for (const Ref<TrailRenderer>& trail : trailsRenderer) {
    if (trail) trail->SetEnabled(true);
  }
}

void EffectHandler::StopEffect() {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Stop(true);
  }
  for (const Ref<TrailRenderer>& trail : trailsRenderer) {
    if (trail) trail->SetEnabled(false);
  }
}

void EffectHandler::Clear() {
  // Emission stops first, since a system still emitting would fill up again after being cleared.
  StopEffect();
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Clear(true);
  }
  for (const Ref<TrailRenderer>& trail : trailsRenderer) {
    if (trail) trail->Clear();
  }
}

bool EffectHandler::IsPlaying() const {
  // A gone entry counts as not playing, so a single destroyed system makes the answer false.
  return std::ranges::all_of(particleSystems, [](const Ref<ParticleSystem>& system) {
    return system && system->IsPlaying();
  });
}

void EffectHandler::SetColor(Color color) {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->startColor = color;
  }
}

void EffectHandler::FillParticleSystemsAndTrailsRendererDEBUG() {
  // Both lists are replaced, including entries picked by hand, and inactive children are taken
  // too.
  particleSystems = object->GetAllInChildren<ParticleSystem>(Inactive::Include);
  trailsRenderer = object->GetAllInChildren<TrailRenderer>(Inactive::Include);
}

}  // namespace toyshelf
