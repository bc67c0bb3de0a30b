#pragma once

#include <cstdint>

namespace toyshelf::gpu {

/// The places of a program's uniforms; -1 for one that it does not use.
struct Uniforms {
  int model = -1;
  int normalMatrix = -1;
  int viewProjection = -1;
  int shadowMatrix = -1;
  int color = -1;
  int tiling = -1;
  int gloss = -1;
  int metal = -1;
  int additive = -1;
  int coverage = -1;
  int screen = -1;
  int cameraPosition = -1;
  int sunDirection = -1;
  int sunColor = -1;
  int sky = -1;
  int ground = -1;
  int shadowStrength = -1;
  int shadowTexel = -1;
  int shadowBias = -1;
};

struct Program {
  uint32_t id = 0;
  Uniforms uniforms;
};

/// A lit shading twice over: looking up the shadow map, and for a surface that no shadow reaches,
/// without it. The map's taps are the dearest part of shading a pixel.
struct LitProgram {
  Program shadowed;
  Program open;

  const Program& For(bool isShadowed) const { return isShadowed ? shadowed : open; }
};

/// The compiled shaders: the world's shadings, the depth seen from the sun, and the overlay.
/// Texture unit 0 holds a surface's picture and unit 1 the shadow map. Lit shadings come without
/// a picture too, since sampling one costs the software renderer much even when it is plain white.
struct Programs {
  LitProgram lit;
  LitProgram litTextured;
  LitProgram glass;
  LitProgram glassTextured;
  Program unlit;
  Program depth;
  /// For glass: a lighter shadow.
  Program depthSeeThrough;
  Program overlay;

  /// Throws `std::runtime_error` when a shader does not compile.
  static Programs Compile();
  void Release();
};

}  // namespace toyshelf::gpu
