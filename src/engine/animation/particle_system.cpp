/*
 * Simulates particles on the CPU and rebuilds one mesh of quads from them each frame. `Simulate`
 * ages and moves the living ones, then lets `EmitOver` work out how many are due for each stretch
 * of a run, and `Emit` creates them. `isEmitting` tells whether a run goes on, while `isPlaying`
 * outlasts it until the last particle has died, unless `Stop` clears both. Positions and
 * velocities are kept in world or object space by `isWorldSpace`, and `Rebuild` brings them to
 * world space for drawing.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/view.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toyshelf {
namespace {

constexpr float kEarthGravity = 9.81f;
// A frame longer than many runs of a short system emits for no more than this many.
constexpr int kMostRunsAFrame = 64;

// A uniform height together with a uniform turn spreads directions evenly over the sphere; picking
// two angles evenly would crowd the poles. The clamp keeps a rounding error from reaching the
// square root.
Vec3 RandomDirection(Random& random) {
  const float z = random.Float(-1, 1);
  const float turn = random.Float(0, 2 * kPi);
  const float across = std::sqrt(std::max(0.0f, 1 - z * z));
  return {across * std::cos(turn), across * std::sin(turn), z};
}

/// A start in the shape, and the way from there.
std::pair<Vec3, Vec3> PickStart(const ParticleShape& shape, Random& random) {
  switch (shape.shape) {
    case EmitShape::Point: return {Vec3(), RandomDirection(random)};
    case EmitShape::Sphere: {
      const Vec3 direction = RandomDirection(random);
      // The cube root fills the volume evenly: half the radius encloses an eighth of the volume,
      // and a draw of 0.125 gives 0.5.
      return {direction * shape.radius * std::cbrt(random.Float()), direction};
    }
    case EmitShape::Cone: {
      const float turn = random.Float(0, 2 * kPi);
      // The square root fills the disc evenly. The same number sets the lean, so particles from
      // the middle go straight and those at the rim lean the full angle: at 25 degrees, halfway
      // out leans 12.5.
      const float out = std::sqrt(random.Float());
      const Vec2 across(std::cos(turn), std::sin(turn));
      const float lean = glm::radians(shape.angle) * out;
      const Vec3 direction(across * std::sin(lean), std::cos(lean));
      return {Vec3(across * shape.radius * out, 0), direction};
    }
    case EmitShape::Box: {
      const Vec3 half = shape.size / 2.0f;
      return {{random.Float(-half.x, half.x), random.Float(-half.y, half.y),
               random.Float(-half.z, half.z)},
              kForward};
    }
  }
  return {Vec3(), kForward};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Describe(Fields& fields) {
  fields("duration", duration)("isLooping", isLooping)("playsOnEnable", playsOnEnable)(
      "startDelay", startDelay)("lifetime", lifetime)("startSpeed", startSpeed)(
      "startSize", startSize)("startRotation", startRotation)("rotationSpeed", rotationSpeed)(
      "startColor", startColor)("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife)(
      "gravity", gravity)("isWorldSpace", isWorldSpace)("rate", rate)("bursts", bursts)(
      "maxParticles", maxParticles)("shape", shape)("look", look)("stretch", stretch)("material",
                                                                                      material);
}

template <class Visit>
void ParticleSystem::ForTree(bool withChildren, Visit visit) {
  if (!withChildren) return visit(*this);
  for (const Ref<ParticleSystem>& system : object->GetAllInChildren<ParticleSystem>()) {
    visit(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  // A system still emitting keeps its run. One that was stopped starts anew, with its delay picked
  // again, and its living particles stay.
  ForTree(withChildren, [](ParticleSystem& system) {
    system.hasPlayed = true;
    if (system.isPlaying && system.isEmitting) return;
    system.isPlaying = system.isEmitting = true;
    system.delayLeft = system.startDelay.Pick(system.random);
    system.runTime = 0;
    system.owed = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForTree(withChildren,
          [](ParticleSystem& system) { system.isPlaying = system.isEmitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& system) {
    system.particles.clear();
    // Empties the mesh at once instead of at the next update.
    system.Rebuild();
  });
}

void ParticleSystem::Emit(int count) {
  const Quat turn = object->Rotation();
  const Mat4& matrix = object->Matrix();
  // Holds the total to `maxParticles`. The result may be zero or negative, and the loop then adds
  // nothing.
  count = std::min(count, maxParticles - ParticleCount());
  for (int i = 0; i < count; ++i) {
    const auto [start, direction] = PickStart(shape, random);
    Particle& particle = particles.emplace_back();
    const Vec3 velocity = direction * startSpeed.Pick(random);
    particle.position = isWorldSpace ? TransformPoint(matrix, start) : start;
    // Only the rotation is applied, so the object's scale does not change the speed of particles
    // in the world.
    particle.velocity = isWorldSpace ? turn * velocity : velocity;
    // Kept above zero because `Rebuild` divides the age by it.
    particle.lifetime = std::max(lifetime.Pick(random), 1e-3f);
    particle.size = startSize.Pick(random);
    particle.rotation = startRotation.Pick(random);
    particle.spin = rotationSpeed.Pick(random);
    particle.color = startColor.Pick(random);
  }
}

void ParticleSystem::OnCreate() {
  random = Random(Random::Shared().Bits());
  mesh = std::make_shared<Mesh>(std::vector<Geometry>(1));
}

void ParticleSystem::OnEnable() {
  Show();
  // Only a system that has never played starts by itself; enabling it again leaves its run as it
  // stood.
  if (playsOnEnable && !hasPlayed) Play(false);
}

void ParticleSystem::OnDisable() { Hide(); }

void ParticleSystem::OnLateUpdate() {
  Simulate(Time::Delta());
  Rebuild();
}

void ParticleSystem::Simulate(float seconds) {
  // The dead go before new ones come, which makes room under `maxParticles`. Particles emitted
  // below first move in the next frame, so they are drawn once at their start.
  std::erase_if(particles, [seconds](Particle& particle) {
    particle.age += seconds;
    return particle.age >= particle.lifetime;
  });
  const Vec3 worldFall(0, -kEarthGravity * gravity * seconds, 0);
  // Particles in object space need the fall turned into that space, or a tilted object would tilt
  // its gravity.
  const Vec3 fall = isWorldSpace ? worldFall : glm::inverse(object->Rotation()) * worldFall;
  for (Particle& particle : particles) {
    particle.velocity += fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }

  if (isEmitting) {
    const float waited = std::min(delayLeft, seconds);
    delayLeft -= waited;
    // The rest of the frame after the delay still emits: with 0.3 left to wait and a frame of 0.5,
    // 0.2 is emitted.
    float left = seconds - waited;
    // A duration of zero would otherwise give steps of no length, and the loop would get nowhere.
    const float runLength = std::max(duration, 1e-3f);
    for (int runs = 0; left > 0 && isEmitting && runs < kMostRunsAFrame; ++runs) {
      // Splits the frame where a run ends: at 4.9 of 5 seconds, a frame of 0.3 emits over 0.1,
      // then over the first 0.2 of the next run.
      const float step = std::min(left, runLength - runTime);
      EmitOver(runTime, runTime + step);
      runTime += step;
      left -= step;
      if (runTime < runLength) break;
      runTime = 0;
      isEmitting = isLooping;
    }
  }
  if (!isEmitting && particles.empty()) isPlaying = false;
}

void ParticleSystem::EmitOver(float from, float to) {
  owed += rate * (to - from);
  // Whole particles are emitted and the fraction is carried on, also into the next run: at a rate
  // of 10, steps of 0.16 give 1 with 0.6 left over, then 2 with 0.2.
  const int due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  int count = due;
  for (const ParticleBurst& burst : bursts) {
    // The start counts and the end does not, so a burst where two steps meet fires once.
    if (burst.time >= from && burst.time < to) count += burst.count;
  }
  Emit(count);
}

void ParticleSystem::Rebuild() {
  // `Clear` may come before `OnCreate` has made the mesh.
  if (!mesh) return;
  const View view = MainView();
  const Mat4& matrix = object->Matrix();
  const Quat turn = object->Rotation();
  Geometry geometry;
  geometry.vertices.reserve(particles.size() * 4);
  geometry.indices.reserve(particles.size() * 6);
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1);
    const Color color =
        colorOverLife ? particle.color * colorOverLife->Evaluate(life) : particle.color;
    const Vec3 center =
        isWorldSpace ? particle.position : TransformPoint(matrix, particle.position);
    const Vec3 velocity = isWorldSpace ? particle.velocity : turn * particle.velocity;

    Vec3 right;
    Vec3 up;
    // A particle almost at rest has no direction to stretch along and is drawn as a billboard.
    if (look == ParticleLook::Stretched && glm::length(velocity) > 1e-4f) {
      // The head leads at the particle and the tail trails back along its motion.
      const Vec3 along = Normalized(velocity);
      right = Normalized(glm::cross(along, view.forward)) * (size / 2);
      // Half the drawn length: size 1, speed 5 and a stretch of 0.1 give 0.75.
      up = along * ((size + glm::length(velocity) * stretch) / 2);
    } else {
      const Quat spin = AngleAxis(particle.rotation, view.forward);
      right = spin * view.right * (size / 2);
      up = spin * view.up * (size / 2);
    }
    // Shifts the quad back so that its head stays half a size ahead of the particle: with those
    // numbers it reaches from 1 behind to 0.5 ahead.
    const Vec3 middle =
        look == ParticleLook::Stretched ? center - up + Normalized(up) * size / 2.0f : center;
    AddQuad(geometry, middle, right, up, -view.forward, color);
  }
  mesh->Replace({std::move(geometry)});
}

void ParticleSystem::Gather(std::vector<DrawItem>& items) const {
  if (!material || particles.empty()) return;
  items.push_back(EffectItem(mesh, material, object->layer));
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace toyshelf
