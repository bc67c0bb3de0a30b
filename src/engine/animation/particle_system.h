#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/ranges.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace toyshelf {

class Material;
class Mesh;

enum class EmitShape {
  Point,   ///< From the object's origin in every direction.
  Sphere,  ///< From within `radius`, outwards.
  Cone,    ///< From a disc of `radius` across the z axis, up to `angle` away from z.
  Box,     ///< From within `size`, along z.
};

/// Where new particles start and which way they go, in the system's object's space.
struct ParticleShape {
  EmitShape shape = EmitShape::Cone;
  float radius = 0;
  float angle = 25;  ///< Degrees.
  Vec3 size{1};

  void Describe(Fields& fields) {
    fields("shape", shape)("radius", radius)("angle", angle)("size", size);
  }
};

/// So many particles at once, that far into every run of the system.
struct ParticleBurst {
  float time = 0;  ///< Seconds.
  int count = 10;

  void Describe(Fields& fields) { fields("time", time)("count", count); }
};

enum class ParticleLook {
  Billboard,  ///< Squares that face the main camera.
  Stretched,  ///< Drawn out along their motion.
};

/// Emits, moves and draws small textured squares. It runs in `OnLateUpdate` on scaled time, and
/// draws from random numbers of its own that the app's source seeds, so a run repeats exactly.
/// Times are seconds, lengths units, angles degrees.
class ParticleSystem final : public Component, public Drawable {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  void Describe(Fields& fields) override;

  /// Starts a run unless one is going; with children, those beneath it too.
  void Play(bool withChildren = true);
  /// Stops emitting; the living particles live out their lives.
  void Stop(bool withChildren = true);
  /// Takes away every living particle.
  void Clear(bool withChildren = true);
  /// From `Play` to `Stop`, or until a run that does not loop has ended and its particles died.
  bool IsPlaying() const { return isPlaying; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  /// So many particles now, whether or not it plays.
  void Emit(int count);

  void Gather(std::vector<DrawItem>& items) const override;

  float duration = 5;  ///< Of one run.
  bool isLooping = true;
  bool playsOnEnable = true;
  Range startDelay;
  Range lifetime = 5;
  Range startSpeed = 5;
  Range startSize = 1;
  Range startRotation;  ///< About the view.
  Range rotationSpeed;  ///< Degrees a second.
  ColorRange startColor;
  /// Multiply the start size and colour over the particle's life, from 0 to 1.
  std::optional<Curve> sizeOverLife;
  std::optional<Gradient> colorOverLife;
  float gravity = 0;  ///< In multiples of the earth's.
  /// Particles in the world stay where they were emitted when the object moves on.
  bool isWorldSpace = false;
  float rate = 10;  ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleShape shape;
  ParticleLook look = ParticleLook::Billboard;
  float stretch = 0.1f;  ///< Seconds of motion that a stretched particle shows.
  std::shared_ptr<Material> material;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Simulate(float seconds);
  void EmitOver(float from, float to);
  void Rebuild();
  template <class Visit>
  void ForTree(bool withChildren, Visit visit);

  std::vector<Particle> particles;
  Random random;
  std::shared_ptr<Mesh> mesh;
  bool isPlaying = false;
  bool isEmitting = false;
  bool hasPlayed = false;
  float delayLeft = 0;
  float runTime = 0;  ///< Into the present run, after its delay.
  float owed = 0;     ///< Particles due from the rate but not yet emitted.
};

}  // namespace toyshelf
