/*
 * Builds triangle lists for the basic shapes, centred on the origin. All but the sphere go through
 * `AddTriangle`, which gives every triangle three vertices of its own, so neighbouring faces can
 * differ in normal and texture position; the sphere shares its vertices across a grid. In both
 * cases the winding is worked out from the normals, so callers may list corners in mirrored order.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace toyshelf {
namespace {

// Adds a triangle that faces along `normal`, whatever order its corners come in.
void AddTriangle(Geometry& geometry, const Vertex& a, const Vertex& b, const Vertex& c,
                 Vec3 normal) {
  const auto base = static_cast<uint32_t>(geometry.vertices.size());
  geometry.vertices.insert(geometry.vertices.end(), {a, b, c});
  // Swapping the last two corners turns a triangle round. One without area gives zero here and
  // keeps its order.
  const bool isFacing =
      glm::dot(glm::cross(b.position - a.position, c.position - a.position), normal) >= 0;
  geometry.indices.insert(geometry.indices.end(),
                          {base, isFacing ? base + 1 : base + 2, isFacing ? base + 2 : base + 1});
}

// The corners must go round the edge in order, either way, because the quad is split along the
// diagonal from `a` to `c`. Texture positions run from (0, 0) at `a` to (1, 1) at `c`.
void AddQuad(Geometry& geometry, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const Vertex va{a, normal, {0, 0}};
  const Vertex vb{b, normal, {1, 0}};
  const Vertex vc{c, normal, {1, 1}};
  const Vertex vd{d, normal, {0, 1}};
  AddTriangle(geometry, va, vb, vc, normal);
  AddTriangle(geometry, va, vc, vd, normal);
}

Vec3 Axis(int axis, float length) {
  Vec3 v;
  v[axis] = length;
  return v;
}

}  // namespace

Geometry BoxGeometry(Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  // Stopping at 0.9 of the smallest half keeps some of each flat face. A box of 2 by 1 by 1 has
  // halves 1, 0.5 and 0.5, so a bevel of 0.05 is used as it is, while a bevel of 1 becomes 0.45.
  const float cut = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.9f);
  const Vec3 inner = half - cut;
  Geometry geometry;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 n = Axis(axis, side);
      // The face stays at the full half size along its own axis and shrinks to `inner` along the
      // other two, which leaves room for the cut edges.
      const Vec3 center = Axis(axis, side * half[axis]);
      const Vec3 du = Axis(u, inner[u]);
      const Vec3 dv = Axis(v, inner[v]);
      AddQuad(geometry, center - du - dv, center + du - dv, center + du + dv, center - du + dv, n);
    }
  }
  // Without a cut the faces already meet, and the strips and corners would have no area.
  if (cut <= 0) return geometry;
  // The cut edges: a strip between each pair of neighbouring faces, and a triangle at each corner.
  for (int a = 0; a < 3; ++a) {
    // Three pairs of axes with four pairs of signs make the twelve edges; `along` is the axis that
    // the edge runs in.
    const int b = (a + 1) % 3;
    const int along = (a + 2) % 3;
    for (const float sa : {-1.0f, 1.0f}) {
      for (const float sb : {-1.0f, 1.0f}) {
        // `onA` lies on the border of the face across `a` and `onB` on that of the face across
        // `b`. With halves 1 and 0.5 and a cut of 0.05 they are (1, 0.45) and (0.95, 0.5).
        const Vec3 onA = Axis(a, sa * half[a]) + Axis(b, sb * inner[b]);
        const Vec3 onB = Axis(a, sa * inner[a]) + Axis(b, sb * half[b]);
        const Vec3 reach = Axis(along, inner[along]);
        AddQuad(geometry, onA - reach, onA + reach, onB + reach, onB - reach,
                Normalized(Axis(a, sa) + Axis(b, sb)));
      }
    }
  }
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      for (const float sz : {-1.0f, 1.0f}) {
        const Vec3 s(sx, sy, sz);
        const Vec3 n = Normalized(s);
        // Each corner of the triangle is a corner of one of the three faces that meet here, so it
        // closes the gap that the strips leave. Signs that mirror it also reverse its order, which
        // `AddTriangle` puts right.
        AddTriangle(geometry, {s * Vec3(half.x, inner.y, inner.z), n},
                    {s * Vec3(inner.x, half.y, inner.z), n},
                    {s * Vec3(inner.x, inner.y, half.z), n}, n);
      }
    }
  }
  return geometry;
}

Geometry CylinderGeometry(float radius, float height, int sides, float bevel) {
  sides = std::max(sides, 3);
  const float half = height / 2;
  // Bounded by the radius as well as by half the height, so that the caps keep a radius above zero
  // and the side keeps some height.
  const float cut = std::clamp(bevel, 0.0f, std::min(radius, half) * 0.9f);
  Geometry geometry;
  // For the last side `j` equals `sides`, a full turn, which comes back to the first corner but
  // for rounding.
  const auto rim = [&](int i, float r, float y) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    return Vec3(std::cos(angle) * r, y, std::sin(angle) * r);
  };
  for (int i = 0; i < sides; ++i) {
    const int j = i + 1;
    const Vec3 n0 = Normalized(rim(i, 1, 0));
    const Vec3 n1 = Normalized(rim(j, 1, 0));
    // Only decides which way the triangles face; the shading uses `n0` and `n1`.
    const Vec3 mid = Normalized(n0 + n1);
    // The side is smooth: each corner takes the normal of its own angle.
    const Vertex a{rim(i, radius, -half + cut), n0, {0, 0}};
    const Vertex b{rim(j, radius, -half + cut), n1, {1, 0}};
    const Vertex c{rim(j, radius, half - cut), n1, {1, 1}};
    const Vertex d{rim(i, radius, half - cut), n0, {0, 1}};
    AddTriangle(geometry, a, b, c, mid);
    AddTriangle(geometry, a, c, d, mid);
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 up(0, side, 0);
      const float capRadius = radius - cut;
      // The sloping strip leads from the side to the smaller cap, with normals halfway between
      // outwards and `up`.
      if (cut > 0) {
        const Vec3 m0 = Normalized(n0 + up);
        const Vec3 m1 = Normalized(n1 + up);
        const Vertex e{rim(i, radius, side * (half - cut)), m0};
        const Vertex f{rim(j, radius, side * (half - cut)), m1};
        const Vertex g{rim(j, capRadius, side * half), m1};
        const Vertex h{rim(i, capRadius, side * half), m0};
        AddTriangle(geometry, e, f, g, Normalized(mid + up));
        AddTriangle(geometry, e, g, h, Normalized(mid + up));
      }
      const Vec3 p0 = rim(i, capRadius, side * half);
      const Vec3 p1 = rim(j, capRadius, side * half);
      // The cap is a fan round its centre. Its texture position is measured against the full
      // radius, so a bevel narrows the part used: radius 0.5 with a cut of 0.1 spans 0.1 to 0.9.
      AddTriangle(geometry, {up * half, up, {0.5f, 0.5f}},
                  {p0, up, Vec2(p0.x, p0.z) / (2 * radius) + 0.5f},
                  {p1, up, Vec2(p1.x, p1.z) / (2 * radius) + 0.5f}, up);
    }
  }
  return geometry;
}

Geometry SphereGeometry(float radius, int segments) {
  segments = std::max(segments, 4);
  // With 24 segments there are 12 bands between 13 rows of 25 vertices, 325 in all.
  const int rings = segments / 2;
  Geometry geometry;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    // One vertex more than there are segments: the last stands where the first does, but with a
    // texture position of 1 instead of 0, so the picture does not run backwards across the seam.
    for (int i = 0; i <= segments; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      // The minus sign puts ring 0 at the bottom, so the texture rises with y.
      const Vec3 n(std::sin(polar) * std::cos(angle), -std::cos(polar),
                   std::sin(polar) * std::sin(angle));
      geometry.vertices.push_back({n * radius,
                                   n,
                                   {static_cast<float>(i) / static_cast<float>(segments),
                                    static_cast<float>(ring) / static_cast<float>(rings)}});
    }
  }
  // Each row takes `segments + 1` places: with 24 segments, ring 2 and step 3 give 2 * 25 + 3 =
  // 53.
  const auto at = [&](int ring, int i) { return static_cast<uint32_t>(ring * (segments + 1) + i); };
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = geometry.vertices;
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const bool isFacing = glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) >= 0;
    geometry.indices.insert(geometry.indices.end(), {a, isFacing ? b : c, isFacing ? c : b});
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      // The rings at the poles shrink to a point: one triangle each there.
      if (ring > 0) add(at(ring, i), at(ring + 1, i), at(ring, i + 1));
      // Left out in the top band, as the other triangle is in the bottom one. With 24 segments
      // that makes 24 + 10 * 48 + 24 = 528 triangles.
      if (ring < rings - 1) add(at(ring, i + 1), at(ring + 1, i), at(ring + 1, i + 1));
    }
  }
  return geometry;
}

Geometry PlaneGeometry(Vec2 size) {
  Geometry geometry;
  const Vec2 h = size / 2.0f;
  AddQuad(geometry, {-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}, kUp);
  return geometry;
}

Geometry QuadGeometry(Vec2 size) {
  Geometry geometry;
  const Vec2 h = size / 2.0f;
  // The normal, not the order of the corners, makes it face along -z; the texture runs along x and
  // y.
  AddQuad(geometry, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, -kForward);
  return geometry;
}

}  // namespace toyshelf
