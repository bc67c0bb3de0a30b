#include "engine/render/gpu/frustum.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace toyshelf::gpu {
namespace {

// The part of segment a-b inside a convex set whose planes face inwards, if any.
std::optional<std::pair<Vec3, Vec3>> Clip(Vec3 a, Vec3 b, const auto& planes) {
  float enter = 0;
  float leave = 1;
  for (const Vec4& plane : planes) {
    const float da = glm::dot(Vec3(plane), a) + plane.w;
    const float db = glm::dot(Vec3(plane), b) + plane.w;
    if (da < 0 && db < 0) return std::nullopt;
    if (da < 0) enter = std::max(enter, da / (da - db));
    if (db < 0) leave = std::min(leave, da / (da - db));
  }
  if (enter > leave) return std::nullopt;
  return std::pair(glm::mix(a, b, enter), glm::mix(a, b, leave));
}

std::array<Vec3, 8> Corners(Vec3 min, Vec3 max) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
  }
  return corners;
}

// The twelve edges of a box whose corners are numbered by their bits, as `Corners` gives them.
constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

}  // namespace

Frustum::Frustum(const Mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  for (const Vec4& plane : planes) {
    // The corner furthest along the plane's normal.
    const Vec3 far = glm::mix(bounds.min, bounds.max, glm::step(Vec3(0), Vec3(plane)));
    if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
  }
  return true;
}

std::optional<ShadowView> FitShadow(const Mat4& cameraViewProjection, const Bounds& receivers,
                                    const std::vector<Bounds>& casters, Quat sunRotation,
                                    int mapSize) {
  if (receivers.IsEmpty()) return std::nullopt;
  // The corners of the seen part of the receivers lie on the edges of the frustum inside the box,
  // or on the edges of the box inside the frustum.
  const Frustum frustum(cameraViewProjection);
  const Mat4 fromClip = glm::inverse(cameraViewProjection);
  std::array<Vec3, 8> view;
  for (int i = 0; i < 8; ++i) {
    const Vec4 p = fromClip * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    view[i] = Vec3(p) / p.w;
  }
  const std::array<Vec4, 6> boxPlanes = {
      Vec4(1, 0, 0, -receivers.min.x), Vec4(-1, 0, 0, receivers.max.x),
      Vec4(0, 1, 0, -receivers.min.y), Vec4(0, -1, 0, receivers.max.y),
      Vec4(0, 0, 1, -receivers.min.z), Vec4(0, 0, -1, receivers.max.z)};
  const std::array<Vec3, 8> box = Corners(receivers.min, receivers.max);
  const Mat4 toSun = glm::inverse(glm::mat4_cast(sunRotation));
  Bounds seen;
  const auto add = [&](const std::optional<std::pair<Vec3, Vec3>>& part) {
    if (!part) return;
    seen.Add(TransformPoint(toSun, part->first));
    seen.Add(TransformPoint(toSun, part->second));
  };
  for (const auto& edge : kEdges) {
    add(Clip(view[edge[0]], view[edge[1]], boxPlanes));
    add(Clip(box[edge[0]], box[edge[1]], frustum.planes));
  }
  if (seen.IsEmpty()) return std::nullopt;
  // Whatever stands between the sun and the seen part casts onto it. Shadows fall straight along
  // the sun, so the map need only reach as far across as those casters do: the rest of the seen
  // part is in the sun, and the texels go where shadows are.
  float nearest = seen.min.z;
  Bounds across;
  std::vector<Bounds> reaching;
  for (const Bounds& caster : casters) {
    const Bounds b = caster.Transformed(toSun);
    if (b.max.x < seen.min.x || b.min.x > seen.max.x || b.max.y < seen.min.y ||
        b.min.y > seen.max.y || b.min.z > seen.max.z) {
      continue;
    }
    nearest = std::min(nearest, b.min.z);
    across.Add(b);
    reaching.push_back(b);
  }
  if (across.IsEmpty()) return std::nullopt;
  const Vec2 low = glm::max(Vec2(seen.min), Vec2(across.min));
  const Vec2 high = glm::min(Vec2(seen.max), Vec2(across.max));
  const float margin = 0.05f + (seen.max.z - nearest) * 0.01f;
  const Mat4 projection =
      glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearest - margin, seen.max.z + margin);
  const float extent = std::max(high.x - low.x, high.y - low.y);
  return ShadowView{projection * toSun, extent / static_cast<float>(mapSize), toSun,
                    std::move(reaching)};
}

bool ShadowView::MayShadow(const Bounds& bounds, float margin) const {
  const Bounds b = bounds.Transformed(toSun);
  return std::ranges::any_of(casters, [&](const Bounds& caster) {
    return caster.min.z < b.max.z && caster.max.x + margin > b.min.x &&
           caster.min.x - margin < b.max.x && caster.max.y + margin > b.min.y &&
           caster.min.y - margin < b.max.y;
  });
}

}  // namespace toyshelf::gpu
