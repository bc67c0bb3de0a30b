#pragma once

#include "engine/render/geometry.h"

namespace toyshelf {

// The engine's own shapes, each centred on the origin, in units. The meshes "box", "cylinder",
// "sphere", "plane" and "quad" are made of them, each with a plainer stand-in.

/// A box whose edges are cut off by `bevel` (0 for sharp ones).
Geometry BoxGeometry(Vec3 size, float bevel = 0);
/// Upright along y, with `sides` faces round it and edges cut off by `bevel`.
Geometry CylinderGeometry(float radius, float height, int sides = 24, float bevel = 0);
Geometry SphereGeometry(float radius, int segments = 24);
/// Flat at y = 0 and facing up: `size` is along x and z.
Geometry PlaneGeometry(Vec2 size);
/// Flat at z = 0 and facing back along -z, towards a camera that looks along z.
Geometry QuadGeometry(Vec2 size);

}  // namespace toyshelf
