/*
 * Builds meshes by carrying a profile of rings round an outline. The outline makers give corners
 * with outward normals, and Sweep turns each pair of neighbouring rings into either a flat cap or
 * a band of quads. It settles the normals in the flat profile first and then turns them to each
 * outline corner, so creases and bevels are decided once per segment.
 */
#include "bricks/sweep.h"

#include <cmath>

#include "bricks/mesh_tools.h"

namespace toyshelf {
namespace {

bool IsAxis(const ProfilePoint& p) { return p.scale == 0 && p.inset == 0; }

// The profile as a curve in (distance out, height), for unit outlines.
Vec2 Flat(const ProfilePoint& p) { return {p.scale - p.inset, p.y}; }

// Turns the segment's direction a quarter clockwise, so the profile's running order decides which
// side is out: a side going up, (0, 1), gives (1, 0), and a top going in, (-1, 0), gives (0, 1).
Vec2 SegmentNormal(const ProfilePoint& from, const ProfilePoint& to) {
  const Vec2 d = Flat(to) - Flat(from);
  return Normalized(Vec2(d.y, -d.x));
}

}  // namespace

std::vector<OutlinePoint> CircleOutline(int sides) {
  std::vector<OutlinePoint> outline;
  for (int i = 0; i < sides; ++i) {
    // Half a step round, so that a square or an octagon has its flat sides along the axes.
    const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
    const Vec2 direction(std::cos(angle), std::sin(angle));
    outline.push_back({direction, direction});
  }
  return outline;
}

std::vector<OutlinePoint> SmoothOutline(std::span<const Vec2> points) {
  std::vector<OutlinePoint> outline;
  const size_t n = points.size();
  // Whichever way the points run, an edge's normal is the one that points away from the origin.
  const auto edgeNormal = [](Vec2 a, Vec2 b) {
    const Vec2 n = Normalized(Vec2(b.y - a.y, a.x - b.x));
    // a + b is twice the edge's midpoint. From (1, 1) to (-1, 1) n is (0, 1) and stays; run
    // backwards it is (0, -1), the dot is -2 and it flips.
    return glm::dot(n, a + b) < 0 ? -n : n;
  };
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = edgeNormal(points[(i + n - 1) % n], points[i]);
    const Vec2 after = edgeNormal(points[i], points[(i + 1) % n]);
    outline.push_back({points[i], Normalized(before + after)});
  }
  return outline;
}

Geometry Sweep(std::span<const OutlinePoint> outline, std::span<const ProfilePoint> profile,
               float printSize) {
  Geometry geometry;
  const size_t sides = outline.size();
  const auto position = [&](const OutlinePoint& o, const ProfilePoint& p) {
    const Vec2 flat = o.point * p.scale - o.normal * p.inset;
    return Vec3(flat.x, p.y, flat.y);
  };
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const ProfilePoint& from = profile[k];
    const ProfilePoint& to = profile[k + 1];
    if (IsAxis(from) && IsAxis(to)) continue;
    if (glm::length(Flat(to) - Flat(from)) < 1e-6f) continue;
    const Vec2 normal = SegmentNormal(from, to);
    const bool isFirst = k == 0;
    const bool isLast = k + 2 == profile.size();
    // A soft ring blends this segment's normal with its neighbour's; a bevel takes theirs.
    Vec2 atFrom = normal;
    Vec2 atTo = normal;
    // With a side of normal (1, 0) before it and a top of (0, 1) after it, the cut edge shades
    // from the one to the other.
    if (to.isBevel) {
      if (!isFirst) atFrom = SegmentNormal(profile[k - 1], from);
      if (!isLast) atTo = SegmentNormal(to, profile[k + 2]);
    } else {
      // A face beside a bevel keeps its own normal at the shared ring, which is the one the bevel
      // takes there, so no seam shows.
      const bool isAfterBevel = from.isBevel;
      const bool isBeforeBevel = !isLast && profile[k + 2].isBevel;
      if (!isFirst && !from.isHard && !IsAxis(from) && !isAfterBevel) {
        atFrom = Normalized(normal + SegmentNormal(profile[k - 1], from));
      }
      if (!isLast && !to.isHard && !IsAxis(to) && !isBeforeBevel) {
        atTo = Normalized(normal + SegmentNormal(to, profile[k + 2]));
      }
    }

    // A flat cap needs no middle: its rim alone makes the polygon.
    if ((IsAxis(from) || IsAxis(to)) && std::abs(to.y - from.y) < 1e-6f) {
      const ProfilePoint& rim = IsAxis(to) ? from : to;
      const Vec2 atRim = IsAxis(to) ? atFrom : atTo;
      std::vector<Vertex> ring;
      for (const OutlinePoint& o : outline) {
        const Vec3 p = position(o, rim);
        const Vec3 n = Normalized(Vec3(o.normal.x, 0, o.normal.y) * atRim.x + kUp * atRim.y);
        ring.push_back({p, n, Vec2(p.x, p.z) / printSize + 0.5f, Shade(rim.shade)});
      }
      AddPolygon(geometry, ring, Vec3(0, normal.y, 0));
      continue;
    }
    // Each corner adds two vertices, `from` then `to`. Segments do not share them, so a hard ring
    // can carry two normals.
    const auto base = static_cast<uint32_t>(geometry.vertices.size());
    for (const OutlinePoint& o : outline) {
      for (const auto& [point, flat] : {std::pair{from, atFrom}, std::pair{to, atTo}}) {
        const Vec3 p = position(o, point);
        const Vec3 n = Normalized(Vec3(o.normal.x, 0, o.normal.y) * flat.x + kUp * flat.y);
        const Vec2 uv = Vec2(p.x, p.z) / printSize + 0.5f;
        geometry.vertices.push_back({p, n, uv, Shade(point.shade)});
      }
    }
    for (uint32_t i = 0; i < sides; ++i) {
      const uint32_t j = (i + 1) % sides;
      const uint32_t a = base + 2 * i;
      const uint32_t b = base + 2 * j;
      const Vec3 facing = geometry.vertices[a].normal + geometry.vertices[b].normal +
                          geometry.vertices[a + 1].normal + geometry.vertices[b + 1].normal;
      // On the axis all corners of a ring meet in one point, so one triangle of the quad would
      // have no area and is left out.
      if (!IsAxis(from)) AddFacing(geometry, a, b, b + 1, facing);
      if (!IsAxis(to)) AddFacing(geometry, a, b + 1, a + 1, facing);
    }
  }
  return geometry;
}

}  // namespace toyshelf
