#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace toyshelf {

class ParticleSystem;
class TrailRenderer;

/// Plays, stops and clears the particle systems and trails of one effect object, the root of an
/// effect template. A one-shot play also ends the effect: its whole object goes `destroyDelay`
/// seconds later.
class EffectHandler final : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems; }
  const std::vector<Ref<TrailRenderer>>& TrailsRenderer() const { return trailsRenderer; }

  /// Plays every system with its children once, and destroys the object after `destroyDelay`.
  /// Trails are left as they are.
  void PlayEffect();
  /// Plays every system with its children, sets the listed systems to loop or not, and turns the
  /// trails on. The object stays.
  void PlayLoopingEffect(bool isNeedLoop);
  /// Stops emitting, letting the living particles fade out, and turns the trails off.
  void StopEffect();
  /// Stops, then takes away every living particle and trail point.
  void Clear();
  /// True when every listed system plays, and for none.
  bool IsPlaying() const;
  void SetColor(Color color);
  /// For authoring: lists every system and trail found on and beneath the object.
  void FillParticleSystemsAndTrailsRendererDEBUG();

 private:
  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Ref<TrailRenderer>> trailsRenderer;
  float destroyDelay = 2;  ///< Seconds.
};

}  // namespace toyshelf
