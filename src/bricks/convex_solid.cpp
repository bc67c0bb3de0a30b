/*
 * Builds meshes of convex solids from lists of planes. Cut only records a plane; corners are
 * worked out at each drawing, when Polygons starts every face as a huge square and clips it by the
 * others. Detailed adds chamfer planes, then, if asked, a second set of planes moved inwards for
 * the hollow, and AddRing joins the two at the bottom. Plain uses the recorded planes alone, and
 * HollowCeiling measures against the inner planes without building polygons. Polygon i belongs to
 * face i throughout, which the lookups by index rely on.
 */
#include "bricks/convex_solid.h"

#include <algorithm>
#include <cmath>

#include "bricks/dimensions.h"
#include "bricks/mesh_tools.h"

namespace toyshelf {
namespace {

// The distance within which a point counts as lying on a plane, or two points as one corner.
constexpr float kOn = 1e-4f;
// Edges flatter than this stay uncut: they belong to a curve.
const float kFlatEdge = std::cos(glm::radians(25.0f));

using Polygon = std::vector<Vec3>;

struct Basis {
  Vec3 u;
  Vec3 v;
};

// Prints read upright: v runs up a wall, or forward on a top, and u to the right of it.
Basis BasisOf(Vec3 normal) {
  // On a nearly level face the part of up that lies in the face shrinks towards nothing, so
  // forward takes its place.
  const Vec3 towards = std::abs(normal.y) < 0.9f ? kUp : kForward;
  const Vec3 v = Normalized(towards - normal * glm::dot(towards, normal));
  return {glm::cross(normal, v), v};
}

bool IsBottom(Vec3 normal, float offset) { return normal.y < -0.999f && std::abs(offset) < kOn; }

// Keeps the part behind the plane. Corners within kOn of it stay as they are, and a new one is
// made only where an edge clearly crosses, so a plane that just touches a corner adds no
// duplicate. With da = -1 and db = 3 the new corner lies a quarter of the way from a to b.
Polygon Clip(const Polygon& polygon, Vec3 normal, float offset) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i];
    const Vec3 b = polygon[(i + 1) % polygon.size()];
    const float da = glm::dot(normal, a) - offset;
    const float db = glm::dot(normal, b) - offset;
    if (da <= kOn) kept.push_back(a);
    if ((da < -kOn && db > kOn) || (da > kOn && db < -kOn))
      kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

template <class Faces>
std::vector<Polygon> Polygons(const Faces& faces) {
  std::vector<Polygon> polygons;
  for (size_t i = 0; i < faces.size(); ++i) {
    const auto [u, v] = BasisOf(faces[i].normal);
    const Vec3 centre = faces[i].normal * faces[i].offset;
    constexpr float kFar = 100;
    Polygon polygon{centre - (u + v) * kFar, centre + (u - v) * kFar, centre + (u + v) * kFar,
                    centre - (u - v) * kFar};
    for (size_t j = 0; j < faces.size() && polygon.size() >= 3; ++j) {
      if (j != i) polygon = Clip(polygon, faces[j].normal, faces[j].offset);
    }
    // A face that the others cut away entirely keeps an empty entry, so that the indices still
    // match those of the faces.
    if (polygon.size() < 3) polygon.clear();
    polygons.push_back(std::move(polygon));
  }
  return polygons;
}

bool HasCorner(const Polygon& polygon, Vec3 point) {
  return std::ranges::any_of(polygon, [&](Vec3 p) { return glm::distance(p, point) < kOn; });
}

Vertex Corner(Vec3 position, Vec3 normal, const Polygon& polygon, const Basis& basis, Color color) {
  Vec2 low(1e30f);
  Vec2 high(-1e30f);
  for (const Vec3& p : polygon) {
    const Vec2 uv(glm::dot(p, basis.u), glm::dot(p, basis.v));
    low = glm::min(low, uv);
    high = glm::max(high, uv);
  }
  const Vec2 uv(glm::dot(position, basis.u), glm::dot(position, basis.v));
  // Texture coordinates run from 0 to 1 over the polygon's own extent, so a print fills the face
  // whatever its size: on a face from -0.2 to 0.2, a corner at 0.1 gets 0.75. The lower bound
  // prevents a division by zero.
  return {position, normal, (uv - low) / glm::max(high - low, Vec2(1e-6f)), color};
}

// Joins the rim of the bottom to the rim of the hollow inside it, both convex and turning the same
// way, with a strip of triangles that faces down.
void AddRing(Geometry& geometry, const Polygon& outer, const Polygon& inner) {
  // The middle of the inner rim lies inside both rims, so the angle round it grows steadily along
  // each and can be used to pair their corners.
  Vec3 middle(0);
  for (const Vec3& p : inner) middle += p / float(inner.size());
  const auto angle = [&](Vec3 p) { return std::atan2(p.z - middle.z, p.x - middle.x); };
  const Vec3 a = outer[0] - middle;
  const Vec3 b = outer[1] - middle;
  const float turning = a.x * b.z - a.z * b.x > 0 ? 1.0f : -1.0f;
  // How far round from the outer rim's first corner, in the direction that both rims run.
  const auto progress = [&](Vec3 p) {
    const float turn = (angle(p) - angle(outer[0])) * turning;
    return turn < 0 ? turn + 2 * kPi : turn;
  };
  size_t first = 0;
  for (size_t i = 1; i < inner.size(); ++i) {
    if (progress(inner[i]) < progress(inner[first])) first = i;
  }

  // The ring gets vertices of its own, since the same corners carry other normals and shades on
  // the walls.
  const auto base = static_cast<uint32_t>(geometry.vertices.size());
  for (const Vec3& p : outer) geometry.vertices.push_back({p, -kUp, {}, Shade(kHollowShade)});
  for (const Vec3& p : inner) geometry.vertices.push_back({p, -kUp, {}, Shade(kHollowShade)});
  const auto outerAt = [&](size_t k) { return base + uint32_t(k % outer.size()); };
  const auto innerAt = [&](size_t k) {
    return base + uint32_t(outer.size() + (first + k) % inner.size());
  };
  // Steps round both rims at once, always moving the one that lags behind.
  size_t o = 0;
  size_t i = 0;
  while (o < outer.size() || i < inner.size()) {
    // A finished rim reports 1e9, so the other takes all the steps that are left. Each step adds
    // one triangle: two rims of four corners give eight.
    const float nextOuter =
        o == outer.size() ? 1e9f : (o + 1 == outer.size() ? 2 * kPi : progress(outer[o + 1]));
    const float nextInner = i == inner.size() ? 1e9f
                                              : progress(inner[(first + i + 1) % inner.size()]) +
                                                    (i + 1 == inner.size() ? 2 * kPi : 0);
    if (nextOuter <= nextInner) {
      AddFacing(geometry, outerAt(o), outerAt(o + 1), innerAt(i), -kUp);
      ++o;
    } else {
      AddFacing(geometry, outerAt(o), innerAt(i + 1), innerAt(i), -kUp);
      ++i;
    }
  }
}

}  // namespace

ConvexSolid ConvexSolid::Box(Vec3 min, Vec3 max) {
  ConvexSolid solid;
  solid.Cut(-kUp, min, FaceStyle::Sharp)
      .Cut(kUp, max)
      .Cut(-kRight, min)
      .Cut(kRight, max)
      .Cut(-kForward, min)
      .Cut(kForward, max);
  return solid;
}

ConvexSolid& ConvexSolid::Cut(Vec3 normal, Vec3 point, FaceStyle style, int smoothGroup) {
  const Vec3 n = Normalized(normal);
  faces.push_back({n, glm::dot(n, point), style, smoothGroup});
  return *this;
}

std::vector<ConvexSolid::Face> ConvexSolid::WithChamfers(float bevel) const {
  std::vector<Face> cut = faces;
  if (bevel <= 0) return cut;
  // Edges are sought on the uncut faces, so a chamfer is never itself chamfered.
  const std::vector<Polygon> polygons = Polygons(faces);
  for (size_t i = 0; i < faces.size(); ++i) {
    for (size_t j = i + 1; j < faces.size(); ++j) {
      const Face& a = faces[i];
      const Face& b = faces[j];
      if (a.style != FaceStyle::Bevelled || b.style != FaceStyle::Bevelled) continue;
      const float cosine = glm::dot(a.normal, b.normal);
      if (cosine > kFlatEdge) continue;
      std::vector<Vec3> shared;
      for (const Vec3& p : polygons[i]) {
        if (std::abs(glm::dot(b.normal, p) - b.offset) < kOn) shared.push_back(p);
      }
      // Faces with fewer than two corners in common do not meet along an edge.
      if (shared.size() < 2) continue;
      // The cut leaves `bevel` of each face's width, whatever the angle between them.
      const Vec3 n = Normalized(a.normal + b.normal);
      // For a right angle and a bevel of 0.02, the plane moves back from the edge by 0.02 *
      // sin(45°), about 0.014, and so meets each face 0.02 from the edge.
      const float halfAngle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) / 2;
      cut.push_back(
          {n, glm::dot(n, shared[0]) - bevel * std::sin(halfAngle), FaceStyle::Bevelled, 0, true});
    }
  }
  return cut;
}

std::vector<ConvexSolid::Face> ConvexSolid::Hollow() const {
  std::vector<Face> inner;
  for (Face face : faces) {
    // The bottom keeps its plane, so that the hollow opens at y = 0 while the other faces move in
    // by the wall's thickness.
    if (!IsBottom(face.normal, face.offset)) face.offset -= kWall;
    inner.push_back(face);
  }
  return inner;
}

Geometry ConvexSolid::Detailed(float bevel, bool isHollow) const {
  const std::vector<Face> cut = WithChamfers(bevel);
  const std::vector<Polygon> polygons = Polygons(cut);

  std::vector<Face> inner;
  std::vector<Polygon> innerPolygons;
  // An index past the end stands for having no bottom.
  size_t bottom = cut.size();
  for (size_t i = 0; i < cut.size(); ++i) {
    if (IsBottom(cut[i].normal, cut[i].offset) && !polygons[i].empty()) bottom = i;
  }
  if (isHollow && bottom < cut.size()) {
    inner = Hollow();
    innerPolygons = Polygons(inner);
    // There must be a face wholly above half a wall's thickness to serve as ceiling. A box 0.16
    // high has one at 0.10 and is hollowed; one 0.05 high has none and stays solid.
    const bool isOpen = std::ranges::any_of(innerPolygons, [&](const Polygon& p) {
      return !p.empty() && std::ranges::all_of(p, [](Vec3 q) { return q.y > kWall / 2; });
    });
    if (!isOpen) inner.clear();
  }

  // A corner of a curve takes the mean of its group's normals there; a corner of a cut edge takes
  // those of the faces beside it, so that the cut shades as a rounded edge.
  const auto smoothed = [&](size_t face, Vec3 point) {
    if (cut[face].smoothGroup == 0) return cut[face].normal;
    Vec3 sum(0);
    for (size_t j = 0; j < cut.size(); ++j) {
      if (cut[j].smoothGroup == cut[face].smoothGroup && HasCorner(polygons[j], point)) {
        sum += cut[j].normal;
      }
    }
    return Normalized(sum);
  };
  const auto normalAt = [&](size_t face, Vec3 point) {
    if (!cut[face].isChamfer) return smoothed(face, point);
    Vec3 beside(0);
    Vec3 chamfers(0);
    for (size_t j = 0; j < cut.size(); ++j) {
      if (cut[j].style == FaceStyle::Hidden || !HasCorner(polygons[j], point)) continue;
      if (cut[j].isChamfer) {
        chamfers += cut[j].normal;
      } else {
        beside += smoothed(j, point);
      }
    }
    // Where three cut edges of a box meet, there is a corner that touches chamfers only, so their
    // own mean is used there.
    return Normalized(glm::length(beside) > 0 ? beside : chamfers);
  };

  Geometry geometry;
  for (size_t i = 0; i < cut.size(); ++i) {
    if (cut[i].style == FaceStyle::Hidden || polygons[i].empty()) continue;
    // On a hollow solid, AddRing draws what is left of the bottom.
    if (i == bottom && !inner.empty()) continue;
    const Basis basis = BasisOf(cut[i].normal);
    std::vector<Vertex> corners;
    for (const Vec3& p : polygons[i]) {
      corners.push_back(Corner(p, normalAt(i, p), polygons[i], basis, kWhite));
    }
    AddPolygon(geometry, corners, cut[i].normal);
  }
  if (inner.empty()) return geometry;

  // The hollow darkens towards its ceiling, where little light reaches.
  float ceiling = 0;
  for (const Polygon& polygon : innerPolygons) {
    for (const Vec3& p : polygon) ceiling = std::max(ceiling, p.y);
  }
  size_t innerBottom = 0;
  for (size_t i = 0; i < inner.size(); ++i) {
    if (innerPolygons[i].empty()) continue;
    if (IsBottom(inner[i].normal, inner[i].offset)) {
      // The opening itself is not drawn; its rim is kept for the ring.
      innerBottom = i;
      continue;
    }
    const Basis basis = BasisOf(inner[i].normal);
    std::vector<Vertex> corners;
    for (const Vec3& p : innerPolygons[i]) {
      // The shade goes from 0.45 at the opening to 0.3 at the ceiling, so 0.375 halfway. The
      // ceiling is above 0 here, since the hollow was found to be open.
      const Color shade = Shade(glm::mix(kHollowShade, kDeepShade, p.y / ceiling));
      // The hollow is seen from within, so its normals are turned round.
      corners.push_back(Corner(p, -inner[i].normal, innerPolygons[i], basis, shade));
    }
    AddPolygon(geometry, corners, -inner[i].normal);
  }
  AddRing(geometry, polygons[bottom], innerPolygons[innerBottom]);
  return geometry;
}

Geometry ConvexSolid::Plain() const {
  const std::vector<Polygon> polygons = Polygons(faces);
  Geometry geometry;
  for (size_t i = 0; i < faces.size(); ++i) {
    if (faces[i].style == FaceStyle::Hidden || polygons[i].empty()) continue;
    std::vector<Vertex> corners;
    // Each corner takes the flat normal of its face; smoothing groups play no part here.
    for (const Vec3& p : polygons[i]) corners.push_back({p, faces[i].normal});
    AddPolygon(geometry, corners, faces[i].normal);
  }
  return geometry;
}

float ConvexSolid::HollowCeiling(Vec2 xz) const {
  // Zero where a tube of the width of a stud would not fit on the floor of the hollow.
  const std::vector<Face> inner = Hollow();
  const Vec3 floor(xz.x, 0, xz.y);
  for (const Face& face : inner) {
    const float across = glm::length(Vec2(face.normal.x, face.normal.z));
    // The tube's circle must stay behind each wall. An outer wall at x = 0.39 has its inner side
    // at 0.33: a tube at x = 0 reaches 0.16 and fits, one at x = 0.2 reaches 0.36 and does not.
    if (face.normal.y <= 0.01f && !IsBottom(face.normal, face.offset) &&
        glm::dot(face.normal, floor) + across * kTubeRadius > face.offset) {
      return 0;
    }
  }
  float top = 1e30f;
  for (const Face& face : inner) {
    if (face.normal.y > 0.01f) {
      // The lowest point of the ceiling over the whole of the tube.
      const float across = glm::length(Vec2(face.normal.x, face.normal.z)) * kTubeRadius;
      // Solves the plane for its height. A level top at 0.48 gives 0.42; a slope gives less,
      // because the side of the tube where the ceiling is lowest decides.
      top = std::min(top, (face.offset - glm::dot(face.normal, floor) - across) / face.normal.y);
    }
  }
  return std::max(top, 0.0f);
}

}  // namespace toyshelf
