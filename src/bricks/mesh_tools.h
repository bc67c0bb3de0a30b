#pragma once

#include <span>

#include "engine/render/geometry.h"

namespace toyshelf {

/// Adds a triangle that faces along `facing`, whatever order its corners come in.
void AddFacing(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c, Vec3 facing);
/// Adds a flat convex polygon, fanned from its first corner, facing along `facing`.
void AddPolygon(Geometry& geometry, std::span<const Vertex> corners, Vec3 facing);
/// A grey of that brightness, for darkening creases.
inline Color Shade(float brightness) { return {brightness, brightness, brightness, 1}; }

}  // namespace toyshelf
